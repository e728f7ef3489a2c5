#pragma once

#include <QObject>

class MacMainView;

// The application: names the settings domain, opens the first window and, on Ctrl+N, another one.
// Each window has its own scanner and explorer; settings changes reach every window at once.
class ZiradoviRavIri : public QObject {
    Q_OBJECT

public:
    ZiradoviRavIri();
    // Opens a new main window and shows it.
    MacMainView* openWindow();
};
