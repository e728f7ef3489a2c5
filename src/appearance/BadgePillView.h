#pragma once

#include <QColor>
#include <QPainter>
#include <QString>
#include <QWidget>

#include "appearance/AccessibleTint.h"
#include "appearance/SymbolIcon.h"
#include "appearance/TextLine.h"
#include "language/AppLanguage.h"

// A badge pill: a symbol and a short text on a tinted capsule that stays legible on both appearances.
struct BadgePill {
    QString icon;  // symbol name
    QString text;  // shown as given
    QColor tint;   // usually one of the five glows
    bool isDark = true;
    bool prominent = false;  // solid tint with white content
    AppLanguage language = AppLanguage::en;  // picks the CJK face for the text

    friend bool operator==(const BadgePill&, const BadgePill&) = default;
};

// The size the pill takes with its whole text on one line.
QSizeF badgePillSize(const BadgePill& pill);
// Paints the pill into `rect`; a text that does not fit is cut short with an ellipsis.
void paintBadgePill(QPainter& painter, const QRectF& rect, const BadgePill& pill);

// A pill laid out and shaped once for a rectangle of one size, for lists that paint it again and again.
class PreparedBadgePill {
public:
    PreparedBadgePill() = default;
    PreparedBadgePill(const BadgePill& pill, const QSizeF& size);

    // Paints the pill into the rectangle of its size at `topLeft`, as paintBadgePill() does.
    void paint(QPainter& painter, const QPointF& topLeft) const;

private:
    BadgePillColours colours_;
    QRectF capsule_;  // all from the rectangle's top-left corner
    QRectF symbolBox_;
    SymbolGlyph symbol_;
    QRectF textBox_;
    TextLine text_;
};

// The pill as a widget of its own size.
class BadgePillView : public QWidget {
    Q_OBJECT
public:
    BadgePillView(const QString& icon, const QString& text, const QColor& tint, bool isDark, bool prominent,
                    QWidget* parent = nullptr);

    const BadgePill& pill() const { return pill_; }
    void setPill(const BadgePill& pill);
    void setText(const QString& text);
    void setTint(const QColor& tint);
    void setDark(bool isDark);
    void setLanguage(AppLanguage language);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BadgePill pill_;
};
