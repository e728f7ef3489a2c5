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

// The words of the original platform that must never reach this desktop's screen: "Finder", "macOS",
// "Quick Look", the Chinese word for its Trash, the word "Mac" and the Command-key glyph, and the made-up
// names "Rerud Ozad" and "Marrowin". Names the first one found, or none.
QString originalPlatformWord(const QString& text);

}  // namespace WindowTest
