#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "clean/banner/CleaningBanner.h"
#include "core/models/LargeFileCategory.h"
#include "core/text/LanguageTexts.h"
#include "language/AppLanguage.h"

// The window's words in one language, handed by value to every view. Besides its fixed texts it turns
// texts the engines wrote into that language: results built before a language change stay on screen
// until the rescan that follows, so their titles, names and banners are recognised by keyword.
// Keyword tests are case-sensitive substring tests on the whole text; Simplified Chinese, the language
// the keywords are written in, returns every engine text unchanged (category labels excepted).
struct WindowTexts {
    AppLanguage lang = AppLanguage::en;

    QString rescanHeroTitle() const;
    QString scanningNowTitle() const;
    QString selectedToReclaimTitle() const;
    // The line under a result that missed some folders: "3 folders could not be read" ("1 folder ...").
    // Views show it only while `count` is above 0.
    QString unreadableFolders(qint64 count) const;

    // A rule card's stored title: a fixed title of the first keyword group it matches, else the title
    // itself (converted in Traditional Chinese).
    QString localizeCardTitle(const QString& title) const;
    // A rule card's protection promise: one fixed promise per language.
    QString localizeCardPromise(const QString& promise) const;
    // A large file's stored verdict (its badge or its reason, written in English or Simplified Chinese
    // when the file was scanned): the same verdict in this language; an unknown text as it stands
    // (converted in Traditional Chinese).
    QString localizeVerdict(const QString& stored) const;
    // The label of a large-file category, in every language.
    QString localizeCategory(LargeFileCategory category) const;
    // A cache sub-item's stored name: a fixed name by keyword; in Chrome profile names only the two
    // Chinese phrases are replaced; else the name itself (converted in Traditional Chinese).
    QString localizeSubItemName(const QString& name) const;

    // A banner text known only as text: Traditional Chinese converts it; English and Japanese recognise
    // its kind by keyword and, unless it already reads in that language, rebuild it with
    // `lastFreedBytes`, the bytes the last purge freed.
    QString localizeBanner(const QString& text, qint64 lastFreedBytes) const;
    // A banner from the value the cleaning operation recorded: its own words in this language, and where
    // it has no Japanese words, the Japanese text of its kind with its own figure. A failure, an ignore
    // or a restore of nothing is never shown as something that succeeded.
    QString localizeBanner(const CleaningBanner& banner) const;
    // The banner the window shows: from `stored` when the operation recorded one for this text, else
    // from the text.
    QString localizeBanner(const QString& text, qint64 lastFreedBytes,
                           const std::optional<CleaningBanner>& stored) const;
    // The same with what later steps added to the recorded banner (`notes`, kept in every language), each
    // after " · " in this language.
    QString localizeBanner(const QString& text, qint64 lastFreedBytes, const std::optional<CleaningBanner>& stored,
                           const QList<LanguageTexts>& notes) const;

    bool operator==(const WindowTexts&) const = default;
};
