#pragma once

#include <QPixmap>

#include "appearance/Palette.h"

// The desktop's file icons are mostly white pages and light folders: on the dark cards they stand out,
// on the light ones they fade into the white. In the light appearance an icon is drawn over a soft dark
// edge that follows its outline, so it stands off a white card as it does off a dark one.

// `icon` as a view of `palette` should draw it: unchanged in the dark appearance, with its soft edge in
// the light one. The edged pictures are kept, so asking for one again on every paint is cheap.
QPixmap iconOnCard(const QPixmap& icon, const Palette& palette);

// `icon` over a soft edge of `shade` (at the shade's opacity) that follows the icon's outline, of the
// same size and pixel ratio.
QPixmap iconWithShade(const QPixmap& icon, const QColor& shade);
