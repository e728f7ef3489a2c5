#pragma once

#include <QString>

#include "language/AppLanguage.h"

// Texts shown on the gallery's cards, one set per language.
struct SampleTexts {
    AppLanguage language;
    QString languageName;
    QString cardTitle;
    QString cardSubtitle;
    QString safeWord;
    QString selectAll;
    QString obsidianName;  // the appearance switch's label for each appearance
    QString dawnName;
    QString ringCaption;
    QString scanningCaption;
};

const SampleTexts& sampleTexts(AppLanguage language);
