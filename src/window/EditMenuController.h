#pragma once

#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class WindowModel;

// The window's Edit menu with its Undo and Redo items. One Undo action (Ctrl+Z) serves both the menu
// and the window-wide shortcut: two enabled actions on one key would cancel each other. While a text
// field is edited the items undo and redo typing; otherwise Undo undoes the last clean through the
// model's Undo context.
class EditMenuController : public QObject {
    Q_OBJECT

public:
    EditMenuController(WindowModel& model, QMenuBar& menuBar, QObject* parent = nullptr);

    QAction* undoAction() const { return undo_; }
    QAction* redoAction() const { return redo_; }
    // Re-reads titles and enablement (the focus, the model's context and the language).
    void refresh();

    // The focus widget when it is a text field or text area that accepts typing; otherwise null.
    static QWidget* editableTextFocus();

private:
    void performUndo();
    void performRedo();

    WindowModel& model_;
    QMenu* menu_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};
