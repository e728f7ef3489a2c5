#pragma once

#include <QFont>
#include <QStringList>

#include "language/AppLanguage.h"

// The window's fonts. Latin text uses the system sans (its digits are of equal width, so figures line
// up); Chinese and Japanese text use the Noto Sans CJK face of the window's language, since one Han
// character has different shapes in Simplified, Traditional and Japanese use; emoji use Noto Color
// Emoji. Sizes are logical pixels.
namespace AppFonts {

// The CJK face for a language: SC for Simplified Chinese (and English), TC for Traditional, JP for Japanese.
QString cjkFamily(AppLanguage language);

// The families tried in order for text in `language`. The CJK face comes first when the system sans
// itself draws Han characters, so that it never decides their shapes.
QStringList families(AppLanguage language);

// Text of `size` logical pixels in `weight`.
QFont font(qreal size, QFont::Weight weight, AppLanguage language);

// Monospaced text (paths, commands) of `size` logical pixels: the system fixed font.
QFont mono(qreal size, AppLanguage language = AppLanguage::en);

}  // namespace AppFonts
