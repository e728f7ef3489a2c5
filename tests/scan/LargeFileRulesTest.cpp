/*
 * Covers the rules that label a large file and decide whether it starts out selected.
 * classifyLargeFile takes an extension and a match flag; isInstalledAppMatch is the rule for such
 * a match, based on file name, folder and age, and installerBaseName reduces an installer's file
 * name to the form in which app names are compared. The tests call each rule separately, so the
 * match flag in the first test is given by hand.
 */
#include <gtest/gtest.h>

#include "LanguageScope.h"
#include "scan/survey/LargeFileRules.h"

using LargeFileRules::classifyLargeFile;

TEST(LargeFileRules, CategoryBySelectionAndExtension) {
    struct Case {
        const char* extension;
        bool match;
        LargeFileCategory category;
        const char* badge;
        bool selected;
    };
    // Only dmg and pkg with a match start out selected. The match flag is set for zip and m4a too,
    // to show that it must not select an archive or a media file. m4v and an empty extension fall
    // through to the general category.
    const Case cases[] = {
        {"dmg", true, LargeFileCategory::installerArchive, "Installed App Match (>14d in Downloads)", true},
        {"pkg", true, LargeFileCategory::installerArchive, "Installed App Match (>14d in Downloads)", true},
        {"dmg", false, LargeFileCategory::installerArchive, "Disk Image / Installer (Manual Check)", false},
        {"zip", true, LargeFileCategory::installerArchive, "Archive / Backup (Protected)", false},
        {"7z", false, LargeFileCategory::installerArchive, "Archive / Backup (Protected)", false},
        {"mkv", false, LargeFileCategory::videoMedia, "Inline Video Player Preview", false},
        {"m4a", true, LargeFileCategory::videoMedia, "Inline Video Player Preview", false},
        {"gguf", false, LargeFileCategory::modelDatabase, "Local AI Model / Database (Protected)", false},
        {"bin", false, LargeFileCategory::modelDatabase, "Local AI Model / Database (Protected)", false},
        {"m4v", false, LargeFileCategory::other, "Large Personal File", false},
        {"", false, LargeFileCategory::other, "Large Personal File", false},
    };
    for (const Case& c : cases) {
        const auto v = classifyLargeFile(QString::fromLatin1(c.extension), c.match);
        EXPECT_EQ(v.category, c.category) << c.extension;
        EXPECT_EQ(v.badge, QString::fromUtf8(c.badge)) << c.extension;
        EXPECT_EQ(v.selected, c.selected) << c.extension;
        // The reason's wording is left open, but it must never be empty.
        EXPECT_FALSE(v.reason.isEmpty()) << c.extension;
    }
}

TEST(LargeFileRules, TextsFollowTheLanguage) {
    LanguageScope language(QStringLiteral("zh-Hans"));
    const auto chinese = classifyLargeFile(QStringLiteral("mov"), false);
    // The language changes between two calls with the same input, so a text remembered from the
    // first call would fail here. The Japanese result is expected to carry the English badge.
    language.set(QStringLiteral("ja"));
    const auto japanese = classifyLargeFile(QStringLiteral("mov"), false);
    EXPECT_EQ(chinese.badge, QStringLiteral("右侧内嵌播放器直接预览"));
    EXPECT_EQ(japanese.badge, QStringLiteral("Inline Video Player Preview"));
}

TEST(LargeFileRules, InstallerBaseName) {
    // Slack-4.33.73-macOS.dmg loses its extension and everything from the version on, then is
    // lower-cased to slack. Only the last extension goes, so Name.tar.dmg keeps .tar. A name made
    // up of nothing but a version or number gives an empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"Slack-4.33.73-macOS.dmg", "slack"},
        {"Visual Studio Code.dmg", "visual studio code"},
        {"Docker 4.2.pkg", "docker"},
        {"zoom_v5.16.pkg", "zoom"},
        {"Firefox 120.0.dmg", "firefox"},
        {"v1.2.3.dmg", ""},
        {"2024.dmg", ""},
        {"Name.tar.dmg", "name.tar"},
        {"  Spaced  .dmg", "spaced"},
        {"NoExtension", "noextension"},
    };
    for (const auto& [name, base] : cases) {
        EXPECT_EQ(LargeFileRules::installerBaseName(QString::fromUtf8(name)), QString::fromUtf8(base)) << name;
    }
}

TEST(LargeFileRules, InstalledAppMatchNeedsNameDownloadsAndAge) {
    const QSet<QString> installed{QStringLiteral("slack"), QStringLiteral("firefox")};
    const Date cutoff = Date::fromUnix(1'700'000'000, 0);
    // One second before the cutoff is enough to count as older; together with the row at the
    // cutoff itself this pins the comparison as strict.
    const Date before{cutoff.secondsSince2001 - 1};
    struct Case {
        const char* path;
        Date modified;
        bool match;
    };
    // Each rejected row breaks one condition: age, folder, an app that is not installed, a name
    // that reduces to nothing, or the folder's spelling, since downloads in lower case does not
    // count. A subfolder such as Downloads/old does count.
    const Case cases[] = {
        {"/h/Downloads/Slack-4.33.73-macOS.dmg", before, true},
        {"/h/Downloads/old/Firefox 120.0.dmg", before, true},
        {"/h/Downloads/Slack-4.33.73-macOS.dmg", cutoff, false},  // exactly at the cutoff is not older
        {"/h/Desktop/Slack-4.33.73-macOS.dmg", before, false},
        {"/h/Downloads/Discord.dmg", before, false},
        {"/h/Downloads/v4.33.dmg", before, false},
        {"/h/downloads/Slack.dmg", before, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LargeFileRules::isInstalledAppMatch(QString::fromUtf8(c.path), installed, c.modified, cutoff), c.match)
            << c.path;
    }
}
