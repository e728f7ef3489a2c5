#pragma once

#include <QObject>

class MainView;
class QWidget;

// The application: names the settings domain, gives the windows the application's icon and desktop
// entry, opens the first window and, on Ctrl+N, another one.
// Each window has its own scanner and explorer; settings changes reach every window at once.
class KestraleApplication : public QObject {
    Q_OBJECT

public:
    KestraleApplication();
    // Opens a new main window and shows it; opened from the window `from`, one step beside it, whole on
    // its screen.
    MainView* openWindow(QWidget* from = nullptr);
};
