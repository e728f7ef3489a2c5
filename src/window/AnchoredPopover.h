#pragma once

#include <QFrame>

#include "appearance/Palette.h"

class QPainter;
class QPainterPath;
class QRegion;
class QVBoxLayout;

// Which edge of a popover carries the arrow that points at its button.
enum class PopoverArrowEdge { top, leading };

// How far the arrow stands out of the panel; the content keeps clear of it.
inline constexpr int kPopoverArrowDepth = 8;

// Paints a popover's panel inside `bounds`: an opaque rounded body in the palette's popover surface,
// outlined together with its arrow, whose tip points at `arrowCentre` along the arrow's edge
// (clamped so the arrow never meets a rounded corner).
void paintPopoverPanel(QPainter& painter, const QRectF& bounds, const Palette& palette, PopoverArrowEdge edge,
                       qreal arrowCentre);
// The outline paintPopoverPanel fills: the rounded body and its arrow.
QPainterPath popoverPanelShape(const QRectF& bounds, PopoverArrowEdge edge, qreal arrowCentre);

// A popover window is opaque and shaped by a mask to its panel, never translucent: a window manager
// without a compositor shows a translucent window's clear corners black. paintOpaquePopover fills the
// whole of `bounds` before the panel; popoverMask is the part of it the window system shows.
void paintOpaquePopover(QPainter& painter, const QRectF& bounds, const Palette& palette, PopoverArrowEdge edge,
                        qreal arrowCentre);
QRegion popoverMask(const QRectF& bounds, PopoverArrowEdge edge, qreal arrowCentre);

// How far a popover keeps from the edges of its window.
inline constexpr int kPopoverWindowMargin = 8;

// Where a popover `length` long starts along one axis when it is centred on its button at `centre`:
// inside the window's span [windowStart, windowEnd) with a margin, so a button near an edge opens it
// toward the inside, and inside the screen's span as well. A popover longer than the window starts
// at the window's start.
int popoverStart(int centre, int length, int windowStart, int windowEnd, int screenStart, int screenEnd);

// A popover: a rounded panel in the window's palette with an arrow at its button, that opens under
// the control it belongs to and closes on any click outside it (that click goes no further).
// dismissed() follows every closing, so the owner can write its shown flag back.
class AnchoredPopover : public QFrame {
    Q_OBJECT
public:
    AnchoredPopover(int width, QWidget* parent = nullptr);

    // The column the content goes into (padded 14 on all sides below the arrow, spacing 10).
    QVBoxLayout* column() const { return column_; }
    void setAppearancePalette(const Palette& palette);
    const Palette& appearancePalette() const { return palette_; }
    // Opens under `anchor` with the arrow at the anchor's centre, kept inside the anchor's window and
    // screen.
    void openBelow(QWidget* anchor);
    // Stands the popover under `anchor` without showing it (openBelow does both).
    void placeBelow(QWidget* anchor);

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    qreal arrowCentre() const;
    // The mask follows the panel's size and its arrow.
    void keepShape();

    Palette palette_;
    QVBoxLayout* column_;
    qreal arrowCentre_ = -1;  // below 0: the middle of the top edge
};
