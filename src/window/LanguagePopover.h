#pragma once

#include "window/AnchoredPopover.h"

class WindowModel;
class PieceCapsuleButton;

// Where the interface language is chosen: a row that follows the system and a grid of the four
// languages. A choice stores the language, restarts the scan so the scanner's texts are rebuilt, and
// closes the popover — also when the entry chosen was already the current one.
class LanguagePopover : public AnchoredPopover {
    Q_OBJECT
public:
    explicit LanguagePopover(WindowModel& model, QWidget* parent = nullptr);

    // Rebuilds the content for the stored language and the window's palette.
    void rebuild();
    // The choice of one entry: "system" or a language's raw value.
    void choose(const QString& languageRaw);

private:
    WindowModel& model_;
    QWidget* content_ = nullptr;
};
