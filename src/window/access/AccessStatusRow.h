#pragma once

#include <QToolButton>

class WindowModel;
class QAction;
class QMenu;

// The sidebar's grants row inside the sandbox: a shield, "Access · NAME" or "Partial · NAME", and a
// menu to grant the home folder again, grant the Applications folder and revoke both grants.
class AccessStatusRow : public QToolButton {
    Q_OBJECT
public:
    explicit AccessStatusRow(WindowModel& model, QWidget* parent = nullptr);

    // Follows the access manager, the language and the appearance.
    void refresh();

    QAction* regrantAction() const { return regrant_; }
    QAction* applicationsAction() const { return applications_; }
    QAction* revokeAction() const { return revoke_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    WindowModel& model_;
    QMenu* menu_ = nullptr;
    QAction* regrant_ = nullptr;
    QAction* applications_ = nullptr;
    QAction* revoke_ = nullptr;
    QString shield_;
    QColor shieldColour_;
};
