#pragma once

#include <QString>

// A text as the window shows it: the Command-key glyph "⌘" of a shortcut reads "Ctrl+", the key that
// plays its part here. Everything else is shown as written.
QString displayText(QString text);
