#pragma once

#include "appearance/GlassCard.h"

class QCheckBox;
class QLabel;

// A workspace row: a glass card that reports a tap anywhere on it (the spaces between its elements
// included) and a right-click with its global position.
class WorkspaceRow : public GlassCard {
    Q_OBJECT
public:
    // Reached with Tab (a click does not take the focus); Return or Enter is a tap.
    WorkspaceRow(const Palette& palette, bool isSelected, const QColor& accentColor, qreal cornerRadius,
                 QWidget* parent = nullptr)
        : GlassCard(palette, isSelected, accentColor, cornerRadius, parent) {
        setFocusPolicy(Qt::TabFocus);
    }

signals:
    void tapped();
    void menuRequested(const QPoint& globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool pressed_ = false;
};

// A plain-text label (never markup) in one font and colour.
QLabel* plainRowLabel(const QString& text, const QFont& font, const QColor& colour, QWidget* parent);
// Sets the text colour of a label.
void setLabelInk(QLabel* label, const QColor& colour);

// The row's checkbox: no visible label, named for accessibility and in its tooltip; Tab reaches it, a
// click does not take the focus (Space stays the preview key).
QCheckBox* rowCheckBox(bool checked, const QString& accessibleName, QWidget* parent);
