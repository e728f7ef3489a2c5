// Every text a row, card, inspector or banner shows reads in the window's language: a window on a Linux
// desktop home is walked in the four languages (each workspace with each of its rows in the inspector, the
// startup entries, the banners), and a text that a Chinese or Japanese window shows exactly as the English
// window does, and that reads as English prose, is a text left untranslated.
//
// What counts as English prose: the text holds a word of a small dictionary of common English words, once
// the parts that name something are set aside (anything with "/", "~", "." or "_" inside is a path, a file
// or a command, a word of letters and digits names a folder or a version; sizes and counts are digits), and
// a command line, which the user may copy and run, is code in every language. Names of programs, folders and profiles ("Visual Studio Code",
// "Notes", "Default") hold no such word and are shown alike in every language, as they should be; a
// translated text that keeps such a name differs from the English one and is never looked at.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "DesktopJourney.h"
#include "ScreenTexts.h"
#include "language/WindowTexts.h"

namespace {

using namespace WindowTest;

const QStringList kLanguages = {"en", "zh-Hans", "zh-Hant", "ja"};

// Words that a name of a program, folder or profile of the fixture does not use, but the rows' prose does.
const QSet<QString> kEnglishWords = {
    "a", "about", "after", "again", "all", "and", "any", "are", "as", "at", "be", "before", "by", "can", "cannot",
    "each", "every", "excluded", "first", "for", "from", "has", "have", "here", "if", "in", "into", "is", "it",
    "its", "kept", "left", "manual", "manually", "may", "more", "must", "no", "not", "of", "on", "once", "only",
    "or", "other", "remain", "remains", "safe", "safely", "stay", "stays", "still", "than", "that", "the", "their",
    "them", "then", "there", "these", "they", "this", "to", "untouched", "intact", "was", "were", "what", "when",
    "where", "which", "while", "will", "with", "without", "you", "your",
    "cache", "caches", "cached", "file", "files", "folder", "folders", "item", "items", "global", "temporary",
    "downloaded", "downloads", "rebuild", "rebuilt", "rebuildable", "rebuilds", "leftover", "leftovers",
    "installed", "package", "packages", "startup", "entry", "entries", "enabled", "protected", "check", "quit",
    "running", "selected", "copy", "copies", "idle", "days", "freed", "moved", "deleted", "restored", "trash",
    "videos", "pictures", "music", "documents", "movies", "installer", "installers", "archive", "archives",
    "media", "video", "models", "database", "dependency", "dependencies", "project", "projects", "undo",
    "permanently", "recommended", "required", "confirm", "confirmation", "application", "applications",
    "uninstall", "removed", "remove", "static", "passwords", "cookies", "logins", "session", "settings",
    "shader", "weights", "profile", "browser", "engine", "data", "user", "unit", "autostart", "service",
};

// The names of the home's user folders as they stand on the disk. A text painted in two scripts reaches the
// check as its runs ("Downloads以外を保持" as "Downloads" and "以外を保持"), and such a run is the
// folder's own name, shown alike in every language, as the English window shows a file's place right in
// that folder ("Downloads").
const QSet<QString> kUserFolderNames = {"Desktop", "Documents", "Downloads", "Movies", "Music", "Pictures", "Videos"};

// The parts of `text` that are words, with paths, files, commands and figures set aside.
QStringList proseWords(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]+"));
    QStringList words;
    for (const QString& chunk : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        // Trailing punctuation ends a sentence; a dot, slash, tilde or underscore inside names something.
        QString bare = chunk;
        while (!bare.isEmpty() && QStringLiteral(".,;:!?)]）」").contains(bare.back())) bare.chop(1);
        if (bare.contains(u'/') || bare.contains(u'~') || bare.contains(u'.') || bare.contains(u'_')) continue;
        // Letters and digits in one word name a folder or a version ("cache2", "x86").
        if (bare.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) && bare.contains(QRegularExpression(QStringLiteral("[0-9]")))) {
            continue;
        }
        for (auto match = letters.globalMatch(bare); match.hasNext();) words << match.next().captured();
    }
    return words;
}

// A command line the window shows as it would run: it starts with a program that the rows name and, names
// and paths aside, is written in lower case as commands are.
bool isCommandLine(const QString& text) {
    static const QSet<QString> programs = {"sudo", "apt", "flatpak", "snap", "npm", "pnpm", "yarn", "cargo", "pip",
                                           "go", "gradle", "docker", "ollama", "conda", "systemctl", "resolvectl", "rm"};
    if (!programs.contains(text.section(u' ', 0, 0))) return false;
    for (const QString& word : proseWords(text)) {
        if (word != word.toLower()) return false;
    }
    return true;
}

bool readsAsEnglish(const QString& text) {
    // A path shown whole, blanks in its folder names and all.
    if (text.startsWith(u'/') || text.startsWith(QLatin1String("~/"))) return false;
    if (isCommandLine(text)) return false;
    // A row's profile in brackets and its last folder in parentheses are names ("Chrome [Default] Cache
    // (Code Cache)"); a name cut to its room may keep only them.
    static const QRegularExpression profile(QStringLiteral("\\[[^\\]]*\\]"));
    static const QRegularExpression lastFolder(QStringLiteral("\\([^()]*\\)$"));
    QString prose = text;
    prose.remove(profile).remove(lastFolder);
    for (const QString& word : proseWords(prose)) {
        if (kEnglishWords.contains(word.toLower())) return true;
    }
    return false;
}

// The journey's Linux home with the places a Debian user's programs fill: Firefox's and Chromium's caches,
// the package managers' and tool chains' caches, applications' caches in ~/.cache and an Electron
// application's, a Python virtual environment, an installer, a model and a film in the user folders.
struct LinuxRowsHome : DesktopJourney {
    LinuxRowsHome() {
        HomeFixture& h = world.home;
        for (const char* cache : {".cache/mozilla/firefox/x1y2z3.default-esr/cache2/entries/a",
                                  ".cache/chromium/Default/Cache/Cache_Data/a", ".cache/google-chrome/Default/Cache/a",
                                  ".npm/_cacache/content-v2/sha512/a", ".cache/pip/http-v2/a/b/blob",
                                  ".cache/go-build/00/object-d", ".cache/thumbnails/large/f00d.png",
                                  ".cache/spotify/Data/a1/track.file", ".config/Slack/Code Cache/js/index",
                                  ".cargo/registry/cache/index/a.crate", ".cache/huggingface/hub/model.bin"}) {
            DesktopTest::fillAt(h.path(QString::fromLatin1(cache)), 1100);
        }
        const Date longAgo{100'000'000.0};
        h.writeFile("Projects/tool/pyproject.toml", QByteArray("[project]"), longAgo);
        h.writeFile("Projects/tool/.venv/lib/python3.11/site-packages/big.so", 8 * journeyMiB, 'p', longAgo);
        h.setModified("Projects/tool/.venv", longAgo);
        h.setModified("Projects/tool", longAgo);
        h.writeFile("Videos/trip.mkv", 26 * journeyMiB, 'v');
        h.writeFile("Downloads/debian-12.iso", 30 * journeyMiB, 'i');
        h.writeFile("Documents/model.gguf", 28 * journeyMiB, 'g');
    }
};

template <typename T>
QList<InspectedItem> inspected(const QList<T>& items) {
    QList<InspectedItem> out;
    for (const T& item : items) out << InspectedItem{item};
    return out;
}

// The banners a cleaning can end with, as the window shows them.
QStringList bannerTexts(AppLanguage language) {
    using Kind = CleaningBanner::Kind;
    const WindowTexts words{language};
    QStringList texts;
    for (Kind kind : {Kind::purge, Kind::purgeHistoryNotSaved, Kind::undo, Kind::undoAlreadyGone, Kind::restoreAll,
                      Kind::restoreAllNothing, Kind::restoreAllFailed, Kind::restoreSingle, Kind::restoreSingleRenamed,
                      Kind::restoreSingleGone, Kind::restoreSingleMissing, Kind::restoreSingleFailed, Kind::ignore,
                      Kind::trashEmptied, Kind::trashAlreadyEmpty, Kind::trashUnreadable, Kind::historyPartlyUnreadable}) {
        for (int count : {1, 3}) {
            CleaningBanner banner = CleaningBanner::of(kind);
            banner.count = count;
            banner.bytes = count == 1 ? 512 : 2'000'000;
            banner.label = banner.name = QStringLiteral("node_modules");
            banner.folder = QStringLiteral("Documents");
            banner.failedCount = kind == Kind::restoreAllFailed ? 1 : 0;
            texts << words.localizeBanner(banner);
        }
    }
    return texts;
}

}  // namespace

TEST(FourLanguageRows, NoRowCardInspectorOrBannerIsLeftInEnglish) {
    LinuxRowsHome j;
    j.show();
    QMap<QString, QSet<QString>> shown;
    for (const QString& language : kLanguages) {
        // As the language chooser does: the new language, then a scan whose rows are written in it.
        AppSettings::shared().setLanguageRaw(language);
        j.scanner().restartScanForLanguageSwitch();
        ASSERT_TRUE(j.waitIdle());
        QSet<QString>& texts = shown[language];
        const auto look = [&] {
            QCoreApplication::processEvents();
            for (const QString& text : screenTexts()) texts.insert(text);
        };
        const StorageScanner& scanner = j.scanner();
        const struct {
            Workspace workspace;
            bool clones;
            QList<InspectedItem> items;
        } screens[] = {
            {Workspace::oneClickSafe, false, inspected(scanner.ruleCards())},
            {Workspace::devAndDuplicates, false, inspected(scanner.projectBloats())},
            {Workspace::devAndDuplicates, true, inspected(scanner.duplicateGroups())},
            {Workspace::largeMedia, false, inspected(scanner.largeFiles())},
            {Workspace::appSlimming, false, inspected(scanner.installedApps())},
        };
        for (const auto& screen : screens) {
            j.open(screen.workspace);
            if (screen.clones) j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates)->clonesPill()->click();
            ASSERT_FALSE(screen.items.isEmpty()) << static_cast<int>(screen.workspace);
            for (const InspectedItem& item : screen.items) {
                j.window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>(item));
                look();
            }
        }
        j.open(Workspace::explorer);
        ASSERT_TRUE(spinUntil([&] { return j.window->explorer() && !j.window->explorer()->isScanningFolder(); }));
        auto* explorer = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
        explorer->setSubTab(1);
        ASSERT_TRUE(spinUntil([&] { return !j.window->explorer()->launchAgents().isEmpty(); }));
        look();
        explorer->setSubTab(0);
        for (const QString& text : bannerTexts(*appLanguageFromRaw(language))) texts.insert(text);
    }

    // The walk reached the Linux rows it is about.
    const QString everything = QStringList(shown["en"].values()).join(u'\n');
    for (const char* row : {"Firefox", "Chromium", "npm", "Videos"}) {
        EXPECT_TRUE(everything.contains(QLatin1String(row))) << row;
    }

    QStringList untranslated;
    for (const QString& language : {QStringLiteral("zh-Hans"), QStringLiteral("zh-Hant"), QStringLiteral("ja")}) {
        for (const QString& text : shown[language]) {
            if (shown["en"].contains(text) && readsAsEnglish(text) && !kUserFolderNames.contains(text)) {
                untranslated << language + QStringLiteral(": ") + text;
            }
        }
    }
    untranslated.sort();
    EXPECT_TRUE(untranslated.isEmpty()) << untranslated.join(u'\n').toStdString();
}

// The check itself: prose is found, names and paths are not.
TEST(FourLanguageRows, EnglishProseIsToldFromNamesAndPaths) {
    const struct {
        const char* text;
        bool english;
    } cases[] = {
        {"Static cache only; Cookies, LocalStorage & Passwords excluded", true},
        {"npm Global Tarball Cache (~/.npm)", true},
        {"Videos · Videos", true},
        {"Visual Studio Code", false},
        {"Chrome [Default]", false},
        {"~/.cache/mozilla/firefox", false},
        {"~/.config/Slack/Code Cache", false},
        {"node_modules", false},
        {"report.pdf", false},
        {"12.5 MB", false},
        {"Notes", false},
        {"Firefox [x1y2z3.default-esr] キャッシュ (cache2)", false},
        {"Firefox [x1y2z3.default-esr] Cache (cache2)", true},
        {"Chrome [Default] … (Code Cache)", false},
        {"", false},
        {"sudo apt remove code", false},
        {"flatpak uninstall --user --noninteractive org.example.Notes", false},
        {"Uninstall the app and remove its leftovers", true},
    };
    for (const auto& c : cases) EXPECT_EQ(readsAsEnglish(QString::fromUtf8(c.text)), c.english) << c.text;
}
