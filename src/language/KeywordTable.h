#pragma once

#include <QString>
#include <QStringView>
#include <array>
#include <span>

#include "language/AppLanguage.h"

// A row of a translator's keyword table: the texts that recognise it (any of them, in order) and its
// fixed text in the languages a translator rebuilds into. Simplified Chinese never reaches a table.
struct KeywordRow {
    std::array<const char16_t*, 4> keywords;  // unused places are null
    const char16_t* en;
    const char16_t* zhHant;
    const char16_t* ja;

    bool matches(QStringView text) const;
    QString text(AppLanguage language) const;  // en for zhHans, which never asks
};

// True when `text` contains any of `keywords` (case-sensitive).
bool containsAny(QStringView text, std::initializer_list<const char16_t*> keywords);

// The first row that `text` matches, or null.
const KeywordRow* firstMatch(QStringView text, std::span<const KeywordRow> rows);

// What a translator gives for a text none of its rows recognise: the Traditional conversion in
// Traditional Chinese, the text itself in every other language.
QString unmatched(const QString& text, AppLanguage language);
