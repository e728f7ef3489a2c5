#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace WindowTest {

// Every text that the visible top-level windows of the application show right now: the text, tool tip,
// accessible name and window title of each visible widget, the texts of message boxes, of menus and of
// the actions a widget or its menu holds, and every text that any widget paints itself (caught by
// rendering each window into a recording device).
QStringList screenTexts();

// The first word of another desktop found in `text`, or none: macOS's "Finder", "macOS", "Quick Look",
// its Chinese word for the Trash, the word "Mac" and the Command-key glyph; and "Rerud Ozad" and
// "Marrowin", names that nothing on this desktop or in this program answers to (its explorer is the
// Space Explorer, the program Kestrale).
QString otherDesktopWord(const QString& text);

}  // namespace WindowTest
