#pragma once

#include <QString>

#include "core/text/LanguageTexts.h"
#include "language/AppLanguage.h"

// One text of the window in its four languages. Views write the words where they show them and pick
// the one for the window's language; English answers for any language without a branch of its own.
// The words are written as given; pick() hands them out as this desktop shows them (displayText).
struct Texts4 {
    QString en;
    QString zhHans;
    QString zhHant;
    QString ja;

    // The text for `language`, through displayText().
    QString pick(AppLanguage language) const;
    // The text for `language` exactly as written (a command's own output is shown as it printed it).
    const QString& written(AppLanguage language) const;

    // The words a service kept in every language.
    static Texts4 of(const LanguageTexts& texts);

    // A text whose Traditional Chinese is the conversion of its Simplified Chinese.
    static Texts4 withConvertedTraditional(const QString& en, const QString& zhHans, const QString& ja);

    bool operator==(const Texts4&) const = default;
};
