/*
 * Plants the folders a Linux home may hold, scans them mostly through the whole set of scenario
 * cards and checks that each cache place is offered once, by the expected card and with the
 * expected tick, while look-alikes stay out. Two tables of home-relative paths, offered places and
 * look-alikes, serve both the default layout and a home whose cache, config and data folders were
 * moved. Further tests cover names and labels, running applications, and the two helpers that
 * decide who owns a child of the cache folder and which paths no rule may offer.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "PatternedContent.h"
#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "rules/assembly/ScenarioCards.h"
#include "rules/cards/PackageAndAICachesCard.h"
#include "rules/conventions/CardRoots.h"
#include "rules/shared/DotCacheOwners.h"
#include "rules/shared/NeverOffered.h"

using namespace RuleTest;
using ScanRulesEngine::scanScenarioCards;

namespace {

// A Debian developer's home: every place a card offers, by card, with whether it starts ticked.
struct Place {
    const char* relative;  // the offered folder; a few MiB are written inside it
    const char* card;
    // False for the two model-weight folders and true for the other rows: weights are offered, but
    // the user has to tick them.
    bool selected;
};

// The scan result must equal this table exactly, so a rule that offers one more of the planted
// folders, or moves one to another card, needs a change here too. .cache/pypoetry appears as two
// rows because its virtualenvs folder, listed among the look-alikes, must stay out.
constexpr Place offeredPlaces[] = {
    // browsers: profiles are discovered, never one name only
    {".cache/google-chrome/Default/Cache", "card-browsers", true},
    {".cache/google-chrome/Profile 2/Code Cache", "card-browsers", true},
    {".config/google-chrome/Default/GPUCache", "card-browsers", true},
    {".config/google-chrome/GrShaderCache", "card-browsers", true},
    {".config/chromium/Profile 1/Cache", "card-browsers", true},
    {".config/BraveSoftware/Brave-Browser/Default/Code Cache", "card-browsers", true},
    {".cache/microsoft-edge/Default/Cache", "card-browsers", true},
    {".cache/vivaldi/Default/Cache", "card-browsers", true},
    {".cache/opera/Cache", "card-browsers", true},
    {".cache/mozilla/firefox/x1y2.default-release/cache2", "card-browsers", true},
    {".cache/mozilla/firefox/x1y2.default-release/startupCache", "card-browsers", true},
    {".cache/mozilla/firefox/k9.work/cache2", "card-browsers", true},
    {".cache/librewolf/ab.default/cache2", "card-browsers", true},
    {".var/app/org.mozilla.firefox/cache/mozilla/firefox/f.default/cache2", "card-browsers", true},
    {".var/app/com.google.Chrome/cache/google-chrome/Default/Cache", "card-browsers", true},
    {"snap/firefox/common/.cache/mozilla/firefox/s.default/cache2", "card-browsers", true},
    {"snap/chromium/common/.cache/chromium/Default/Cache", "card-browsers", true},
    // package managers and model weights
    {".cache/pip", "card-ai-dev", true},
    {".cache/yarn", "card-ai-dev", true},
    {".cache/go-build", "card-ai-dev", true},
    {".cache/JetBrains", "card-ai-dev", true},
    {".cache/bazel", "card-ai-dev", true},
    {".cache/pypoetry/cache", "card-ai-dev", true},
    {".cache/pypoetry/artifacts", "card-ai-dev", true},
    {".local/share/pnpm/store", "card-ai-dev", true},
    {"go/pkg/mod/cache/download", "card-ai-dev", true},
    {".gradle/caches", "card-ai-dev", true},
    {".conda/pkgs", "card-ai-dev", true},
    {".cache/huggingface", "card-ai-dev", false},
    {".ollama/models", "card-ai-dev", false},
    // Electron applications in the config home, and their Flatpak forms
    {".config/Slack/Cache", "card-creator-containers", true},
    {".config/discord/Code Cache", "card-creator-containers", true},
    {".config/Microsoft/Microsoft Teams/GPUCache", "card-creator-containers", true},
    {".config/obsidian/GPUCache", "card-creator-containers", true},
    {".config/Signal/DawnCache", "card-creator-containers", true},
    {".config/Code/CachedData", "card-creator-containers", true},
    {".config/Code/CachedExtensionVSIXs", "card-creator-containers", true},
    {".config/Code/logs", "card-creator-containers", true},
    {".var/app/com.slack.Slack/config/Slack/Cache", "card-creator-containers", true},
    // the desktop's thumbnails
    {".cache/thumbnails", "card-power-office", true},
    // applications' caches: the rest of ~/.cache and each Flatpak's own cache folder
    {".cache/spotify", "card-macos-system", true},
    {".cache/mesa_shader_cache", "card-macos-system", true},
    {".var/app/org.gnome.Builder/cache", "card-macos-system", true},
};

// Look-alikes beside them that no card may offer, however large.
constexpr const char* neverOffered[] = {
    ".config/google-chrome/Default/Local Storage/leveldb",
    ".config/google-chrome/Default/IndexedDB/https_site",
    ".config/google-chrome/Default/Cookies",
    ".config/google-chrome/Default/History",
    ".config/google-chrome/Default/Login Data",
    ".config/google-chrome/Guest Profile/Cache",
    ".config/google-chrome/Default/Service Worker/CacheStorage",  // sites' offline data
    ".mozilla/firefox/x1y2.default-release/cookies.sqlite",
    ".config/Slack/Local Storage/leveldb",
    ".config/Slack/IndexedDB/https_app",
    ".config/Slack/Cookies",
    ".config/Slack/Session Storage/000003.log",
    ".config/Signal/sql/db.sqlite",
    ".config/Code/User/globalStorage/state.vscdb",
    ".cache/pypoetry/virtualenvs/app-py3.11/lib",
    ".m2/repository/org/example/lib.jar",
    ".local/share/keyrings/login.keyring",
    ".local/share/Trash/files/old.iso",
    ".cache/gnome-keyring/blob",
    ".var/app/org.gnome.Builder/data/projects",
    ".var/app/org.gnome.Builder/config/settings",
    // in the cache home, yet not caches: files received over Bluetooth, files rclone has not uploaded yet,
    // Evolution's offline mail (also inside its Flatpak's cache folder)
    ".cache/obexd/IMG_2041.jpg",
    ".cache/rclone/vfs/gdrive/report.odt",
    ".cache/evolution/mail/1a2b/folders",
    ".cache/ibus/libpinyin",  // the pinyin input method's user dictionary, learnt from what was typed
    ".var/app/org.gnome.Evolution/cache/evolution/mail/3c4d/folders",
};

// Makes relative a folder and puts a 4 MiB file named blob inside, even for look-alikes with file
// names, such as Cookies. Offered places and look-alikes thus have the same size, and a
// look-alike's absence from the cards cannot be put down to being small.
void writePlace(HomeFixture& home, const QString& relative, char seed) {
    home.writeFile(relative + QStringLiteral("/blob"), patterned(4 * MiB, seed));
}

// Flattens the cards into a map from home-relative path to card id and, when selected is given, a
// second map from path to tick. Items are expected to lie below the home, since the prefix is cut
// by length without being compared.
QMap<QString, QString> offeredByCard(const QList<SafeCacheRuleCard>& cards, const HomeFixture& home,
                                     QMap<QString, bool>* selected = nullptr) {
    QMap<QString, QString> offered;
    const QString prefix = home.home() + u'/';
    for (const SafeCacheRuleCard& card : cards) {
        for (const CacheSubItem& item : card.subItems) {
            const QString relative = item.url.toLocalFile().mid(prefix.size());
            // Checked before insert, because QMap replaces the value of an existing key: a folder
            // offered by two cards would otherwise look as if the last one alone had it.
            EXPECT_FALSE(offered.contains(relative)) << "offered twice: " << relative.toStdString();
            offered.insert(relative, card.id);
            if (selected) selected->insert(relative, item.isSelected);
        }
    }
    return offered;
}

}  // namespace

TEST(LinuxHomeCards, EveryCachePlaceIsOfferedByItsOneCardAndNoLookAlikeIs) {
    LanguageScope english(QStringLiteral("en"));
    HomeFixture home;
    char seed = 'a';
    for (const Place& place : offeredPlaces) writePlace(home, QString::fromUtf8(place.relative), seed++);
    for (const char* lookAlike : neverOffered) writePlace(home, QString::fromUtf8(lookAlike), seed++);

    QMap<QString, bool> selected;
    const QMap<QString, QString> offered = offeredByCard(scanScenarioCards(homeUrl(home), {}, {}), home, &selected);
    QMap<QString, QString> expected;
    for (const Place& place : offeredPlaces) expected.insert(QString::fromUtf8(place.relative), QString::fromUtf8(place.card));
    EXPECT_EQ(offered, expected);
    for (const Place& place : offeredPlaces) {
        // value gives false for an unknown path, so a place that was not offered would pass here
        // if its row says false; the map comparison above is what catches that.
        EXPECT_EQ(selected.value(QString::fromUtf8(place.relative)), place.selected) << place.relative;
    }
}

TEST(LinuxHomeCards, NewPlacesCarryTheirNamesAndSafetyLevels) {
    LanguageScope english(QStringLiteral("en"));
    HomeFixture home;
    // Discovered names go into the label: the profile folder in square brackets, the cache folder
    // at the end, or the application id for a Flatpak. Toolchain folders show their path from ~
    // instead. nameZh is the Simplified Chinese form.
    const struct {
        const char* relative;
        const char* name;
        const char* safety;
        const char* nameZh;
    } cases[] = {
        {".cache/google-chrome/Profile 2/Code Cache", "Chrome [Profile 2] Cache (Code Cache)", "Session-Safe Cache",
         "Chrome 账号 [Profile 2] 缓存 (Code Cache)"},
        {".cache/mozilla/firefox/x1.default/cache2", "Firefox [x1.default] Cache (cache2)", "Session-Safe Cache",
         "Firefox 账号 [x1.default] 缓存 (cache2)"},
        {".config/google-chrome/ShaderCache", "Chrome Shader Cache (ShaderCache)", "Session-Safe Cache",
         "Chrome 着色器缓存 (ShaderCache)"},
        {".cache/pip", "Developer Toolchain Cache (~/.cache/pip)", "Rebuildable Cache", "开发工具链缓存 (~/.cache/pip)"},
        {".conda/pkgs", "Conda Package Cache (~/.conda/pkgs)", "Rebuildable Cache", "Conda 安装包缓存 (~/.conda/pkgs)"},
        {".config/Slack/Cache", "Slack Electron Cache (Cache)", "Session-Safe Cache", "Slack Electron 缓存 (Cache)"},
        {".cache/thumbnails", "Desktop Thumbnail Cache (~/.cache/thumbnails)", "Rebuildable Cache",
         "桌面缩略图缓存 (~/.cache/thumbnails)"},
        {".cache/spotify", "App Cache (spotify)", "User-Space Cache", "应用运行缓存 (spotify)"},
        {".var/app/org.gnome.Builder/cache", "Flatpak App Cache (org.gnome.Builder)", "User-Space Cache",
         "Flatpak 应用缓存 (org.gnome.Builder)"},
    };
    char seed = 'k';
    for (const auto& c : cases) writePlace(home, QString::fromUtf8(c.relative), seed++);
    for (const bool chinese : {false, true}) {
        LanguageScope scope(chinese ? QStringLiteral("zh-Hans") : QStringLiteral("en"));
        QList<CacheSubItem> items;
        for (const SafeCacheRuleCard& card : scanScenarioCards(homeUrl(home), {}, {})) items += card.subItems;
        for (const auto& c : cases) {
            const auto item = itemAt(items, home, QString::fromUtf8(c.relative));
            ASSERT_TRUE(item.has_value()) << c.relative;
            EXPECT_EQ(item->name, QString::fromUtf8(chinese ? c.nameZh : c.name)) << c.relative;
            // The table has no Chinese safety labels, so this field is compared in the English
            // round alone.
            if (!chinese) {
                EXPECT_EQ(item->safetyLevel, QString::fromUtf8(c.safety)) << c.relative;
            }
            EXPECT_FALSE(item->note.isEmpty());
            EXPECT_FALSE(item->verificationDetail.isEmpty());
        }
    }
}

TEST(LinuxHomeCards, RunningApplicationsKeepTheirCaches) {
    LanguageScope english(QStringLiteral("en"));
    HomeFixture home;
    // Four places, of which one is left: the application with a rule of its own keeps its item,
    // unticked, while the per-application caches of running programs are dropped from the list
    // altogether.
    writePlace(home, ".config/Slack/Cache", 's');
    writePlace(home, ".cache/spotify", 'p');
    writePlace(home, ".var/app/com.example.Notes/cache", 'n');
    writePlace(home, ".var/app/org.gnome.Builder/cache", 'b');
    RunningAppGuard::RunningAppsSnapshot running;
    // The notes entry covers com.example.Notes, whose full id is not in the snapshot, so the last
    // part of a Flatpak id is matched against running names too. org.gnome.Builder is found by its
    // id.
    running.appNamesLower = {"slack", "spotify", "notes"};
    running.bundleIDs = {"org.gnome.Builder", "org.gnome.builder"};

    QList<CacheSubItem> items;
    for (const SafeCacheRuleCard& card : scanScenarioCards(homeUrl(home), running, {})) items += card.subItems;
    ASSERT_EQ(relativePaths(items, home), QStringList{".config/Slack/Cache"});
    EXPECT_FALSE(items[0].isSelected);  // offered, unticked, naming the application
    EXPECT_EQ(items[0].safetyLevel, "Active App · Quit First");
    EXPECT_EQ(items[0].note, "Slack is running — quit Slack first or confirm manually");
}

// A browser that runs keeps its caches: they are offered unticked, naming it, whichever form it runs in.
TEST(LinuxHomeCards, RunningBrowsersKeepTheirCaches) {
    LanguageScope english(QStringLiteral("en"));
    // The running name can differ from the name shown to the user: firefox-esr is reported as
    // Firefox, msedge as Microsoft Edge, vivaldi-bin as Vivaldi. The Flatpak case is recognised by
    // its id, with no running name given at all.
    const struct {
        const char* relative;
        std::initializer_list<const char*> ids;
        std::initializer_list<const char*> names;
        const char* owner;  // nullptr: offered ticked
    } cases[] = {
        {".cache/mozilla/firefox/k3x.default-esr/cache2", {}, {"firefox-esr"}, "Firefox"},
        {".cache/mozilla/firefox/k3x.default-esr/startupCache", {}, {"firefox"}, "Firefox"},
        {".cache/chromium/Default/Cache", {}, {"chromium"}, "Chromium"},
        {".config/google-chrome/Default/GPUCache", {}, {"chrome"}, "Google Chrome"},
        {".cache/BraveSoftware/Brave-Browser/Default/Code Cache", {}, {"brave"}, "Brave"},
        {".config/microsoft-edge/ShaderCache", {}, {"msedge"}, "Microsoft Edge"},
        {".cache/vivaldi/Default/Cache", {}, {"vivaldi-bin"}, "Vivaldi"},
        {".cache/opera/Cache", {}, {"opera"}, "Opera"},
        {".var/app/org.mozilla.firefox/cache/mozilla/firefox/p1.default/cache2", {"org.mozilla.firefox"}, {},
         "Firefox"},
        {"snap/chromium/common/.cache/chromium/Default/Cache", {}, {"chromium"}, "Chromium"},
        {".config/Code/CachedData", {}, {"code"}, "VS Code"},
        // Another browser's caches stay ticked.
        {".cache/chromium/Default/Cache", {}, {"firefox"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.relative);
        HomeFixture home;
        writePlace(home, QString::fromUtf8(c.relative), 'b');
        RunningAppGuard::RunningAppsSnapshot running;
        // Adds each id as written and in lower case, the two spellings a snapshot carries in these
        // tests.
        for (const char* id : c.ids) running.bundleIDs << QString::fromUtf8(id) << QString::fromUtf8(id).toLower();
        for (const char* name : c.names) running.appNamesLower << QString::fromUtf8(name);

        QList<CacheSubItem> items;
        for (const SafeCacheRuleCard& card : scanScenarioCards(homeUrl(home), running, {})) items += card.subItems;
        // The folder must still be offered in each case: a running browser changes the tick and
        // the texts, not the presence of the item.
        ASSERT_EQ(relativePaths(items, home), QStringList{QString::fromUtf8(c.relative)});
        if (!c.owner) {
            EXPECT_TRUE(items[0].isSelected);
            // With no owner there is no text to compare, and the checks below would turn the null
            // pointer into an empty name.
            continue;
        }
        const QString owner = QString::fromUtf8(c.owner);
        EXPECT_FALSE(items[0].isSelected);
        EXPECT_EQ(items[0].safetyLevel, "Active App · Quit First");
        EXPECT_EQ(items[0].note, owner + " is running — quit " + owner + " first or confirm manually");
    }
}

TEST(LinuxHomeCards, PodmanStorageIsReadOnlyGuidance) {
    HomeFixture home;
    // The file lies deep inside one layer, but the item names the storage root. It is offered as
    // guidance: unticked, read-only and with a command to copy, so the cleaning is left to the
    // tool that manages this storage.
    home.writeFile(".local/share/containers/storage/overlay/l1/diff/blob", patterned(12 * MiB, 'o'));
    QList<CacheSubItem> items;
    for (const SafeCacheRuleCard& card : scanScenarioCards(homeUrl(home), {}, {})) items += card.subItems;
    ASSERT_EQ(relativePaths(items, home), QStringList{".local/share/containers/storage"});
    EXPECT_TRUE(items[0].isReadOnlyGuidance);
    EXPECT_FALSE(items[0].isSelected);
    EXPECT_EQ(items[0].copyableCommand, QStringLiteral("podman system prune -af"));
}

TEST(LinuxHomeCards, DotCacheChildrenHaveOneOwner) {
    using ExtendedRulesEngine::DotCacheOwner;
    // A child of the cache folder gets its owner from its name alone; no files are written here.
    // perApp is the answer for names without a more specific owner, such as spotify. Names count
    // whole, so uv has its own owner while uv-tools does not, and Evolution with a capital is
    // protected like the evolution folder in the table above.
    const struct {
        const char* name;
        DotCacheOwner owner;
    } cases[] = {
        {"pip", DotCacheOwner::toolchain},          {"JetBrains", DotCacheOwner::toolchain},
        {"uv", DotCacheOwner::uv},                  {"huggingface", DotCacheOwner::modelWeights},
        {"pypoetry", DotCacheOwner::splitByFolders}, {"mozilla", DotCacheOwner::otherCard},
        {"google-chrome", DotCacheOwner::otherCard}, {"thumbnails", DotCacheOwner::otherCard},
        {"ms-playwright", DotCacheOwner::otherCard}, {".fontconfig", DotCacheOwner::neverOffered},
        {"gnome-keyring", DotCacheOwner::neverOffered}, {"Credentials", DotCacheOwner::neverOffered},
        {"kestrale", DotCacheOwner::neverOffered},  {"spotify", DotCacheOwner::perApp},
        {"uv-tools", DotCacheOwner::perApp},        {"obexd", DotCacheOwner::neverOffered},
        {"rclone", DotCacheOwner::neverOffered},    {"Evolution", DotCacheOwner::neverOffered},
        {"ibus", DotCacheOwner::neverOffered},
    };
    for (const auto& c : cases) EXPECT_EQ(ExtendedRulesEngine::dotCacheOwner(c.name), c.owner) << c.name;
}

TEST(LinuxHomeCards, NeverOfferedPlacesHoldWhateverTheRule) {
    // A plain string, with nothing created on disk for it. al is also the start of alice, so the
    // last case fails unless the comparison with the home ends at a slash.
    const QString h = QStringLiteral("/home/al");
    // A path is refused when it is a protected place, lies inside one or holds one:
    // .m2/repository, .m2/repository/org and .m2 all count, while .m2/settings-cache beside them
    // does not. Local Storage and Web Data are refused for their names, inside an application
    // folder that is itself not protected.
    const struct {
        QString path;
        bool never;
    } cases[] = {
        {h + "/.m2/repository", true},          {h + "/.m2/repository/org", true},
        {h + "/.m2", true},                     // holds the repository
        {h + "/.m2/settings-cache", false},     {h + "/.local/share/Trash", true},
        {h + "/.local/share", true},            {h + "/.ssh", true},
        {h + "/.password-store", true},         {h + "/.config/app/Default/Local Storage", true},
        {h + "/.config/app/Default/Web Data", true}, {h + "/.config/app/Default/Cache", false},
        {h + "/.cache/spotify", false},         {"/home/alice/.ssh", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtendedRulesEngine::isNeverOffered(c.path, h), c.never) << c.path.toStdString();
    }
}

namespace {

// The desktop's cache, config and data folders moved out of the home, to <root>/elsewhere.
struct RelocatedHomes {
    // Moved within the home: the only place a moved folder is followed.
    explicit RelocatedHomes(const HomeFixture& home) : outside(home.home() + QStringLiteral("/moved")) {
        // Starts from the defaults so that home, which pathOf and asDefault rely on, is set; then
        // the three folders are overwritten.
        xdg = XdgHomes::defaultsFor(home.home());
        xdg.cacheHome = outside + QStringLiteral("/cache");
        xdg.configHome = outside + QStringLiteral("/config");
        xdg.dataHome = outside + QStringLiteral("/data");
    }

    // Where a place written with the default folders (".cache/...") lies now.
    QString pathOf(const QString& relative) const {
        // place swaps a leading default folder for the moved one: .cache/pip becomes
        // moved/cache/pip below the home. Places outside those folders, such as .gradle/caches,
        // stay where they were.
        return CardRoots(QUrl::fromLocalFile(xdg.home), xdg).place(relative);
    }

    // A path written back with the default folders, so it compares with the tables above.
    QString asDefault(const QString& path) const {
        // The moved folders are tried first because they lie below the home too; stripping the
        // home at once would give moved/cache/pip instead of .cache/pip. The added slash keeps a
        // folder like cache2 from matching, and mid starts at folder.size(), so that slash stays
        // in the result.
        for (const auto& [folder, name] : {std::pair{xdg.cacheHome, ".cache"}, std::pair{xdg.configHome, ".config"},
                                          std::pair{xdg.dataHome, ".local/share"}}) {
            if (path.startsWith(folder + u'/')) return QString::fromUtf8(name) + path.mid(folder.size());
        }
        return path.mid(xdg.home.size() + 1);
    }

    // Parent of the three moved folders: the folder named moved, directly inside the home.
    QString outside;
    XdgHomes xdg;
};

}  // namespace

TEST(LinuxHomeCards, MovedDesktopFoldersOfferTheSamePlacesAndNoLookAlike) {
    LanguageScope english(QStringLiteral("en"));
    HomeFixture home;
    const RelocatedHomes moved(home);
    char seed = 'a';
    for (const Place& place : offeredPlaces) {
        // writeBytes gets a full path here, unlike writePlace, which takes one relative to the
        // home.
        HomeFixture::writeBytes(moved.pathOf(QString::fromUtf8(place.relative)) + QStringLiteral("/blob"),
                                patterned(4 * MiB, seed++));
    }
    for (const char* lookAlike : neverOffered) {
        HomeFixture::writeBytes(moved.pathOf(QString::fromUtf8(lookAlike)) + QStringLiteral("/blob"),
                                patterned(4 * MiB, seed++));
    }
    // What is left in the default folders is no longer the desktop's: nothing there is offered.
    writePlace(home, QStringLiteral(".cache/spotify"), seed++);
    // Both leftovers have the same default-form path as a moved place that was also filled, so
    // offering one of them would trip the offered-twice check below.
    writePlace(home, QStringLiteral(".config/Slack/Cache"), seed++);

    // offeredByCard would not do here: it strips just the home and would leave paths such as
    // moved/cache/pip, which could not be compared with the table.
    QMap<QString, QString> offered;
    QMap<QString, bool> selected;
    // Passing CardRoots instead of the bare home is what tells the scan about the moved folders.
    for (const SafeCacheRuleCard& card :
         scanScenarioCards(CardRoots(homeUrl(home), moved.xdg), {}, {})) {
        for (const CacheSubItem& item : card.subItems) {
            const QString relative = moved.asDefault(item.url.toLocalFile());
            EXPECT_FALSE(offered.contains(relative)) << "offered twice: " << relative.toStdString();
            offered.insert(relative, card.id);
            selected.insert(relative, item.isSelected);
        }
    }
    QMap<QString, QString> expected;
    for (const Place& place : offeredPlaces) expected.insert(QString::fromUtf8(place.relative), QString::fromUtf8(place.card));
    EXPECT_EQ(offered, expected);
    for (const Place& place : offeredPlaces) {
        EXPECT_EQ(selected.value(QString::fromUtf8(place.relative)), place.selected) << place.relative;
    }
}

TEST(LinuxHomeCards, ACardFindsItsCacheUnderAMovedCacheHome) {
    HomeFixture home;
    XdgHomes xdg = XdgHomes::defaultsFor(home.home());
    xdg.cacheHome = home.root() + QStringLiteral("/tmpfs/cache");
    // The file lies in uv/wheels, yet the uv folder is reported whole. Nothing is put in the
    // default cache folder, so the last check, which passes the bare home, has to find nothing.
    HomeFixture::writeBytes(xdg.cacheHome + QStringLiteral("/uv/wheels/blob"), patterned(4 * MiB, 'u'));
    const QList<CacheSubItem> items =
        ExtendedRulesEngine::scanPackageAndAIItems(CardRoots(homeUrl(home), xdg), {});
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0].url.toLocalFile(), xdg.cacheHome + QStringLiteral("/uv"));
    EXPECT_TRUE(items[0].isSelected);
    EXPECT_TRUE(ExtendedRulesEngine::scanPackageAndAIItems(homeUrl(home), {}).isEmpty())
        << "a home alone looks in ~/.cache";
}

TEST(LinuxHomeCards, NeverOfferedPlacesFollowTheDesktopFoldersOutOfTheHome) {
    const QString h = QStringLiteral("/home/al");
    XdgHomes xdg = XdgHomes::defaultsFor(h);
    xdg.cacheHome = QStringLiteral("/srv/al/cache");
    xdg.configHome = QStringLiteral("/srv/al/config");
    xdg.dataHome = QStringLiteral("/srv/al/data");
    // Protection now has several roots: the home and the three moved folders. /srv/al counts
    // because it holds those folders, while /srv/other is under none of them, so the same name,
    // Cookies, is let through there. pnpm/store lies beside Trash and keyrings in the data folder
    // and stays available. The default .local/share/Trash keeps its protection after the data
    // folder has moved.
    const struct {
        QString path;
        bool never;
    } cases[] = {
        // The name test applies below a moved folder as below the home.
        {"/srv/al/config/app/Default/Local Storage", true},
        {"/srv/al/config/app/Default/Cookies", true},
        {"/srv/al/cache/gnome-keyring", true},
        {"/srv/al/config/app/Default/Cache", false},
        {"/srv/al/cache/spotify", false},
        // The data home's Trash and keyrings, and the folders themselves or what holds them.
        {"/srv/al/data/Trash/files/old.iso", true},
        {"/srv/al/data/keyrings", true},
        {"/srv/al/cache", true},
        {"/srv/al", true},
        {"/srv/al/data/pnpm/store", false},
        // The home's own places still hold.
        {h + "/.ssh", true},
        {h + "/.local/share/Trash", true},
        {h + "/.cache/spotify", false},
        {"/srv/other/config/app/Default/Cookies", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtendedRulesEngine::isNeverOffered(c.path, xdg), c.never) << c.path.toStdString();
    }
}
