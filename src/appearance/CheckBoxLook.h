#pragma once

#include <QColor>
#include <QPalette>

#include "appearance/Palette.h"

// How a check box is coloured on the cards of `palette`. The style draws an unticked box as a white square
// with a thin border; on the light cards (white themselves) that border is all that shows the box, so it
// is made dark enough to stand out from the card by at least 3:1, the least a control's edge needs to be
// seen. On the dark cards the white square itself stands out, and the style's own colours stay.
namespace CheckBoxLook {

// The colours to draw a check box with: `base` (the widget's or the application's palette), changed where
// the light look needs it.
QPalette colours(const Palette& palette, QPalette base);
// The border of an unticked box in the light look.
QColor lightBorder();

}  // namespace CheckBoxLook
