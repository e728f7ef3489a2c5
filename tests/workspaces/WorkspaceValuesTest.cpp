/*
 * Pins what a workspace maps to: the raw string it is parsed from, its badge colour, and its title
 * and subtitle per language. The tests loop over one shared array of five workspaces, so an entry
 * missing there would skip the round trip, colour and uniqueness checks.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "QStringPrinting.h"
#include "workspaces/values/Workspace.h"

namespace {

// The order matters: the badge test pairs entry i with colour i, so moving an entry means moving
// its colour too.
constexpr Workspace kSidebarOrder[] = {
    Workspace::oneClickSafe, Workspace::devAndDuplicates, Workspace::largeMedia,
    Workspace::appSlimming, Workspace::explorer};

}  // namespace

TEST(Workspace, ParsesOnlyTheExactRawValues) {
    const std::pair<const char*, std::optional<Workspace>> cases[] = {
        {"safe", Workspace::oneClickSafe}, {"dev", Workspace::devAndDuplicates},
        {"media", Workspace::largeMedia},  {"apps", Workspace::appSlimming},
        {"explorer", Workspace::explorer}, {"Safe", std::nullopt},
        {"", std::nullopt},                           {"safe ", std::nullopt},
        {"oneClickSafe", std::nullopt},               {"EXPLORER", std::nullopt},
    };
    for (const auto& [text, workspace] : cases) EXPECT_EQ(workspaceFromRaw(QString::fromUtf8(text)), workspace) << text;
    for (Workspace workspace : kSidebarOrder) EXPECT_EQ(workspaceFromRaw(rawValue(workspace)), workspace);
}

TEST(Workspace, BadgeFillsAreOpaqueAndFixed) {
    const char* hexes[] = {"#047857", "#b45309", "#1d4ed8", "#6d28d9", "#0369a1"};
    for (int i = 0; i < 5; ++i) {
        const QColor fill = solidBadgeFill(kSidebarOrder[i]);
        // QColor::name() gives only #rrggbb, so a translucent fill would pass here; the alpha
        // check catches it.
        EXPECT_EQ(fill.name(), QString::fromLatin1(hexes[i])) << i;
        EXPECT_EQ(fill.alphaF(), 1.0f);
    }
}

TEST(Workspace, EveryWorkspaceHasItsOwnTitleAndSubtitle) {
    for (AppLanguage language : allAppLanguages()) {
        // Fresh sets per language: a title used twice collapses into one entry and leaves the size
        // at 4.
        QSet<QString> titles;
        QSet<QString> subtitles;
        for (Workspace workspace : kSidebarOrder) {
            titles.insert(title(workspace, {language}));
            subtitles.insert(subtitle(workspace, {language}));
        }
        EXPECT_EQ(titles.size(), 5) << rawValue(language).toStdString();
        EXPECT_EQ(subtitles.size(), 5) << rawValue(language).toStdString();
        // A single empty title still counts as distinct, so the size check would miss it.
        EXPECT_FALSE(titles.contains(QString()));
    }
    EXPECT_EQ(title(Workspace::explorer, {AppLanguage::en}), QStringLiteral("Space Explorer"));
    EXPECT_EQ(title(Workspace::oneClickSafe, {AppLanguage::zhHant}), QStringLiteral("閉眼直刪 · 純快取"));
    EXPECT_EQ(subtitle(Workspace::devAndDuplicates, {AppLanguage::ja}), QStringLiteral("ソース保護・原本ロック"));
    // The separators: a blank, U+00B7 and a blank; the full-width katakana middle dot U+30FB.
    EXPECT_TRUE(title(Workspace::oneClickSafe, {AppLanguage::zhHans}).contains(QStringLiteral(" \u00B7 ")));
    EXPECT_TRUE(title(Workspace::explorer, {AppLanguage::ja}).contains(QChar(0x30FB)));
}
