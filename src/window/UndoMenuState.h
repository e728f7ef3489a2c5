#pragma once

#include <QString>
#include <optional>

#include "language/AppLanguage.h"
#include "window/UndoCommandContext.h"

// Titles and enablement of the Edit menu's Undo and Redo items.
struct UndoMenuState {
    QString undoTitle;
    bool undoEnabled = false;
    QString redoTitle;
    bool redoEnabled = false;

    bool operator==(const UndoMenuState&) const = default;
};

// While text is edited both items act on the text; otherwise Undo undoes the last clean through the
// focused window's context (disabled without one) and Redo is off. `activeLanguageCode` is the engines'
// lower-cased language code ("ja", "zh-hant", "zh-tw", "zh-hans-cn", "en-us", ...), not the window's.
UndoMenuState undoMenuState(const std::optional<UndoCommandContext>& context, bool editableTextFocused,
                            const QString& activeLanguageCode);

// The Undo title of a window's own context, in the window's language.
QString undoContextMenuTitle(AppLanguage language);

// The Edit menu's own title in the window's language.
QString editMenuTitle(AppLanguage language);
