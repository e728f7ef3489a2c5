#pragma once

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QString>

#include "appearance/Palette.h"

// Small painted pieces the sidebar, its popover and the onboarding overlay are built from.

// Sets a label's font and text colour; labels here are plain text on one line unless wrapped.
void styleLabel(QLabel* label, const QFont& font, const QColor& colour);
// A new plain-text label.
QLabel* plainLabel(QWidget* parent);
// Shows a symbol at `size` in a label (square, sized to the symbol).
void setSymbol(QLabel* label, const QString& symbolName, const QColor& colour, qreal size);

// A rounded rectangle filled and outlined inside its edge, holding a layout of its own. Emits
// clicked() on a left click released inside it when it is clickable.
class RoundedPanel : public QFrame {
    Q_OBJECT
public:
    explicit RoundedPanel(QWidget* parent = nullptr);
    void setLook(const QColor& fill, const QColor& border, qreal borderWidth, qreal radius);
    void setClickable(bool clickable);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // A clickable panel is reached with Tab and then shows the focus ring; Return, Enter or Space is a click.
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

public:
    // Whether the panel draws the focus ring now.
    bool showsFocusRing() const;

private:
    QColor fill_ = Qt::transparent;
    QColor border_ = Qt::transparent;
    qreal borderWidth_ = 0;
    qreal radius_ = 0;
    bool clickable_ = false;
    bool pressed_ = false;
};

// A colour at another opacity.
QColor withAlpha(QColor colour, qreal alpha);

// The application's icon, `side` points square with rounded corners; without one, the shield symbol on
// an emerald-to-cobalt tile.
QPixmap appIconPixmap(qreal side, qreal radius, qreal devicePixelRatio);
