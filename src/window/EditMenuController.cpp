#include "window/EditMenuController.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/text/DefaultLocale.h"
#include "window/UndoMenuState.h"
#include "window/WindowModel.h"

EditMenuController::EditMenuController(WindowModel& model, QMenuBar& menuBar, QObject* parent)
    : QObject(parent), model_(model) {
    menu_ = menuBar.addMenu(QString());
    undo_ = menu_->addAction(QString());
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    undo_->setShortcutContext(Qt::WindowShortcut);
    redo_ = menu_->addAction(QString());
    redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    redo_->setShortcutContext(Qt::WindowShortcut);
    // The window owns the actions too, so the shortcuts work while the menu bar is hidden.
    model_.addWindowAction(undo_);
    model_.addWindowAction(redo_);

    connect(undo_, &QAction::triggered, this, &EditMenuController::performUndo);
    connect(redo_, &QAction::triggered, this, &EditMenuController::performRedo);
    connect(menu_, &QMenu::aboutToShow, this, &EditMenuController::refresh);
    connect(qApp, &QApplication::focusChanged, this, &EditMenuController::refresh);
    model_.follow(WindowConcern::look | WindowConcern::history | WindowConcern::scanStatus | WindowConcern::cleaning,
                  this, [this] { refresh(); });
    refresh();
}

QWidget* EditMenuController::editableTextFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) return line->isReadOnly() ? nullptr : line;
    if (auto* text = qobject_cast<QTextEdit*>(focus)) return text->isReadOnly() ? nullptr : text;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return plain->isReadOnly() ? nullptr : plain;
    return nullptr;
}

void EditMenuController::refresh() {
    const bool editing = editableTextFocus() != nullptr;
    const UndoMenuState state =
        undoMenuState(model_.undoContext(), editing, DefaultLocale::languageCodeFor(model_.languageRaw()));
    menu_->setTitle(editMenuTitle(model_.language()));
    undo_->setText(state.undoTitle);
    undo_->setEnabled(state.undoEnabled);
    redo_->setText(state.redoTitle);
    redo_->setEnabled(state.redoEnabled);
}

void EditMenuController::performUndo() {
    QWidget* focus = editableTextFocus();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) return line->undo();
    if (auto* text = qobject_cast<QTextEdit*>(focus)) return text->undo();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return plain->undo();
    const UndoCommandContext context = model_.undoContext();
    if (context.performUndo) context.performUndo();
}

void EditMenuController::performRedo() {
    QWidget* focus = editableTextFocus();
    if (auto* line = qobject_cast<QLineEdit*>(focus)) return line->redo();
    if (auto* text = qobject_cast<QTextEdit*>(focus)) return text->redo();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focus)) return plain->redo();
}
