#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "TestFiles.h"
#include "ChildRun.h"
#include "HomeFixture.h"
#include "QStringPrinting.h"
#include "core/text/DiskFormat.h"
#include "workspaces/explorer/ExplorerTexts.h"
#include "workspaces/explorer/ExplorerViewLogic.h"

using namespace ExplorerViewLogic;

namespace {

const QString kHome = QStringLiteral("/home/al");

ExplorerNode node(const QString& path, bool directory = true) {
    ExplorerNode n;
    n.id = path;
    n.url = QUrl::fromLocalFile(path);
    n.name = path.section(QLatin1Char('/'), -1);
    n.isDirectory = directory;
    return n;
}

}  // namespace

TEST(ExplorerViewLogic, SharesRoundHalvesAwayAndBarsKeepAMinimum) {
    struct Case {
        double fraction;
        const char* text;
        bool amber;
        qreal widthOn200;
    };
    const Case cases[] = {
        {0.0, "0%", false, 6},       {0.0049, "0%", false, 6},  {0.005, "1%", false, 6},
        {0.35, "35%", false, 70},    {0.3501, "35%", true, 70.02}, {0.5, "50%", true, 100},
        {1.0, "100%", true, 200},    {1.5, "100%", true, 200},  {-0.2, "0%", false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fraction);
        EXPECT_EQ(sharePercentText(c.fraction), QString::fromLatin1(c.text));
        EXPECT_EQ(shareBarIsAmber(c.fraction), c.amber);
        EXPECT_NEAR(barWidth(c.fraction, 200), c.widthOn200, 1e-9);
    }
    // 0.5 % of any track narrower than 1,200 points is below the minimum.
    EXPECT_EQ(barWidth(0.005, 1199), 6);
    EXPECT_NEAR(barWidth(0.005, 1400), 7, 1e-9);
}

TEST(ExplorerViewLogic, ChipsUpAndTotals) {
    // The project chip is the first candidate that exists, files included; ~/Desktop when none does.
    const struct {
        QSet<QString> existing;
        const char* label;
    } projects[] = {
        {{}, "~/Desktop"},
        {{kHome + "/Projects", kHome + "/Developer"}, "~/Developer"},
        {{kHome + "/Projects"}, "~/Projects"},
        {{kHome + "/projects", kHome + "/Desktop"}, "~/projects"},
    };
    for (const auto& p : projects) {
        const auto exists = [&](const QString& path) { return p.existing.contains(path); };
        const Chip chip = projectChip(kHome, exists);
        EXPECT_EQ(chip.label, QString::fromLatin1(p.label));
        EXPECT_EQ(chip.path, kHome + QString::fromLatin1(p.label).mid(1));
    }
    const QList<Chip> all = chips(kHome, [](const QString&) { return false; });
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all[0], (Chip{"~ Home", kHome}));
    EXPECT_EQ(all[1], (Chip{"~/Library", kHome + "/Library"}));
    EXPECT_EQ(all[2], (Chip{"~/Downloads", kHome + "/Downloads"}));
    EXPECT_EQ(all[3], (Chip{"~/Desktop", kHome + "/Desktop"}));

    EXPECT_TRUE(isChipActive(kHome, kHome));
    EXPECT_TRUE(isChipActive(kHome + "/Library/", kHome + "/Library"));
    EXPECT_TRUE(isChipActive(kHome + "/x/../Library", kHome + "/Library"));
    EXPECT_FALSE(isChipActive(kHome + "/Library/Caches", kHome + "/Library"));

    EXPECT_FALSE(showUpButton("/", kHome));
    EXPECT_FALSE(showUpButton(kHome, kHome));
    EXPECT_TRUE(showUpButton(kHome + "/Library", kHome));
    EXPECT_TRUE(showUpButton("/media/usb/photos", kHome));
    EXPECT_EQ(upTarget(kHome + "/Library"), kHome);
    EXPECT_EQ(upTarget("/media/usb/photos"), "/media/usb");
    EXPECT_EQ(upTarget("/media"), "/");

    EXPECT_EQ(totalsText(kHome + "/Downloads", 0), "Downloads · " + DiskFormat::bytes(0));
    EXPECT_EQ(totalsText("/", 5'000'000), "/ · " + DiskFormat::bytes(5'000'000));

    // Only the home's chip stands without a look at the disk; every other place needs its folder.
    const QList<Chip> withProject = chips(kHome, Chip{"~/Projects", kHome + "/Projects"});
    const QSet<QString> folders{kHome + "/Downloads", kHome + "/Projects"};
    EXPECT_EQ(chipsShown(withProject, [&](const QString& path) { return folders.contains(path); }),
              (QList<bool>{true, false, true, true}));
    EXPECT_EQ(chipsShown(withProject, nullptr), (QList<bool>{true, false, false, false}));
}

// A figure short of its folder's whole says so in every language; a whole one does not.
// Where the keyboard lands in a new listing: opening a folder starts on its first entry, going up (by Up
// or by a chip further up) lands on the folder it came from, the same folder listed again keeps the entry
// or, when the entry went, its place.
TEST(ExplorerViewLogic, TheKeyboardLandsOnTheFolderItCameFrom) {
    const QList<ExplorerNode> home = {node(kHome + "/Videos"), node(kHome + "/Projects"), node(kHome + "/notes.txt", false)};
    const QList<ExplorerNode> projects = {node(kHome + "/Projects/site"), node(kHome + "/Projects/app")};
    const struct {
        const char* what;
        QList<ExplorerNode> nodes;
        QString root, previousRoot, previousEntry;
        int previousRow, landing;
    } cases[] = {
        {"opened from its row", projects, kHome + "/Projects", kHome, kHome + "/Projects", 1, 0},
        {"opened from a chip", projects, kHome + "/Projects", kHome + "/Downloads", {}, -1, 0},
        {"up from a row inside", home, kHome, kHome + "/Projects", kHome + "/Projects/app", 1, 1},
        {"up with no row current", home, kHome, kHome + "/Projects", {}, -1, 1},
        {"a chip two levels up", home, kHome, kHome + "/Projects/app/src", kHome + "/Projects/app/src/main.cpp", 0, 1},
        {"listed again, reordered", {node(kHome + "/notes.txt", false), node(kHome + "/Projects")}, kHome, kHome,
         kHome + "/Projects", 1, 1},
        {"listed again, entry gone", {node(kHome + "/Videos")}, kHome, kHome, kHome + "/notes.txt", 2, 0},
        {"listed again, entry gone mid-list", home, kHome, kHome, kHome + "/Music", 1, 1},
        {"a folder without entries", {}, kHome + "/Empty", kHome, kHome + "/Empty", 0, -1},
        {"the first listing", home, kHome, {}, {}, -1, 0},
        {"not fooled by a shared prefix", home, kHome, kHome + "/Projects2", {}, -1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(landingRow(c.nodes, c.root, c.previousRoot, c.previousEntry, c.previousRow), c.landing) << c.what;
    }
}

// A listing scrolled to the row the keyboard landed on starts with a whole row, the landed row in view.
TEST(ExplorerViewLogic, AListingScrollsToWholeRows) {
    constexpr int stride = 50;
    const struct {
        const char* what;
        int value, viewHeight, currentRow, maximum, expected;
    } cases[] = {
        {"at the top", 0, 500, 3, 1000, 0},
        {"already on a row's top", 250, 500, 8, 1000, 250},
        {"part of a row above: back to its top", 265, 500, 12, 1000, 250},
        {"the landed row at the bottom would leave: on to the next row's top", 265, 500, 15, 1000, 300},
        {"no current row", 265, 500, -1, 1000, 250},
        {"never past the end", 990, 500, 29, 1000, 1000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wholeRowScrollValue(c.value, stride, c.viewHeight, c.currentRow, c.maximum), c.expected) << c.what;
    }
}

TEST(ExplorerViewLogic, FiguresCutShortSayAtLeast) {
    const QString mb = DiskFormat::bytes(25'900'000);
    const struct {
        AppLanguage language;
        QString shortFigure;
    } cases[] = {
        {AppLanguage::en, "at least " + mb},
        {AppLanguage::zhHans, "至少 " + mb},
        {AppLanguage::zhHant, "至少 " + mb},
        {AppLanguage::ja, mb + " 以上"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.language).toStdString());
        ExplorerNode folder = node(kHome + "/Projects");
        folder.sizeBytes = 25'900'000;
        EXPECT_EQ(sizeText(folder, c.language), mb);
        EXPECT_EQ(totalsText(kHome + "/Projects", 25'900'000, false, c.language), "Projects · " + mb);
        folder.sizeIsLowerBound = true;
        EXPECT_EQ(sizeText(folder, c.language), c.shortFigure);
        EXPECT_EQ(totalsText(kHome + "/Projects", 25'900'000, true, c.language), "Projects · " + c.shortFigure);
    }
}

TEST(ExplorerViewLogic, WhichEntriesOfferTheTrashButton) {
    const QString trash = kHome + "/.local/share/Trash";
    const struct {
        QString path;
        bool offered;
    } cases[] = {
        {kHome + "/Library", false},
        {kHome + "/code/app/Library", false},  // protected names hold at any depth
        {kHome + "/code/app/library", true},   // but only in their exact case
        {kHome + "/Documents", false},         {kHome + "/Desktop", false},   {kHome + "/Pictures", false},
        {kHome + "/Movies", false},            {kHome + "/Music", false},     {kHome + "/Applications", false},
        {kHome + "/.ssh", false},              {kHome + "/.gnupg", false},    {kHome + "/Documents2", true},
        {kHome + "/Downloads", false},         {kHome + "/Videos", false},    {kHome + "/.config", false},
        {kHome + "/.local", false},            {kHome + "/.cache", false},    {kHome + "/.var", false},
        {kHome + "/snap", false},              {kHome + "/.cache/mozilla", true},
        {kHome + "/.config/Slack", true},      {kHome + "/Snap", true},
        {kHome + "/Vidéos", false},            // a localised user folder, named by user-dirs.dirs
        {kHome + "/Archive/Vidéos", true},     // the same name elsewhere is an ordinary folder
        {kHome, false},                        // the home folder itself, reached from its parent
        {"/home", false},                      // and every folder above it
        {"/", false},
        {"/home/bob", true},                   // another folder beside it is an ordinary entry
        {kHome + "/.local/share/Trash", false},
        {kHome + "/.local/share", false},      // holds the Trash (and every application's data)
        {kHome + "/.local/share/Trash/files/old.iso", false},
        {kHome + "/.local/share/Trashcan", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(offersTrash(node(c.path), kHome, trash, {kHome + "/Vidéos"}), c.offered);
    }
}

TEST(ExplorerViewLogic, UserFoldersComeFromTheHomesUserDirsFile) {
    QTemporaryDir dir;
    const QString home = dir.path();
    QDir().mkpath(home + "/.config");
    QFile file(home + "/.config/user-dirs.dirs");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("XDG_VIDEOS_DIR=\"$HOME/Vidéos\"\nXDG_MUSIC_DIR=\"$HOME/\"\nXDG_PICTURES_DIR=\"/etc\"\n");
    file.close();
    const QStringList folders = userFolderPaths(home);
    EXPECT_TRUE(folders.contains(home + "/Vidéos"));
    EXPECT_FALSE(folders.contains(home + "/Videos"));
    EXPECT_TRUE(folders.contains(home + "/Documents"));  // left out of the file: its default name
    EXPECT_TRUE(folders.contains(home + "/Music"));      // turned off: its English name stays guarded
    EXPECT_FALSE(folders.contains("/etc"));
    EXPECT_TRUE(folders.contains(home + "/Pictures"));   // kept outside the home: the same
    EXPECT_FALSE(folders.contains(home));
    EXPECT_TRUE(folders.contains(home + "/.local/share"));
    EXPECT_TRUE(userFolderPaths(home + "/missing").contains(home + "/missing/Downloads"));
}

// The explorer's places read user-dirs.dirs on a worker: a pipe or an endless device standing there (or
// linked from there) reads as no file, and the worker is free again.
TEST(ExplorerViewLogic, UserFoldersFromAFileThatIsNoFileAreTheDefaults) {
    for (const StandIn kind : kStandIns) {
        HomeFixture home;
        // A file that is no file reads as a missing one: the default folders, and the four XDG folders.
        const QStringList withoutFile = readExplorerPlaces(home.home()).userFolders;
        ASSERT_TRUE(placeStandIn(home.path(".config/user-dirs.dirs"), kind));
        const QString path = home.home();
        EXPECT_TRUE(runsToEndInChild([&] { return readExplorerPlaces(path).userFolders == withoutFile; }, 20))
            << standInName(kind);
    }
}

// The startup list reads the config home's autostart and user units folders, each shown with "~" when
// it lies in the home, and names the home's Library/LaunchAgents only when an entry came from there.
TEST(ExplorerViewLogic, StartupFoldersAreThoseTheListReads) {
    const QString home = "/home/al";
    EXPECT_EQ(startupFolderTexts(home, "/home/al/.config"),
              (QStringList{"~/.config/autostart", "~/.config/systemd/user"}));
    EXPECT_EQ(startupFolderTexts(home, "/home/al/dotfiles/config"),
              (QStringList{"~/dotfiles/config/autostart", "~/dotfiles/config/systemd/user"}));
    EXPECT_EQ(startupFolderTexts(home, "/etc/xdg"), (QStringList{"/etc/xdg/autostart", "/etc/xdg/systemd/user"}));

    LaunchAgentEntry unit;
    unit.kind = StartupKind::userUnit;
    LaunchAgentEntry agent;
    agent.kind = StartupKind::launchAgent;
    const QStringList config = {"~/.config/autostart", "~/.config/systemd/user"};
    EXPECT_EQ(startupHeadingFolders(config, {unit}), config);
    EXPECT_EQ(startupHeadingFolders(config, {unit, agent}), config + QStringList{"~/Library/LaunchAgents"});
    EXPECT_EQ(startupHeadingFolders({}, {}), QStringList());
}

TEST(ExplorerTexts, EveryTextInFourLanguages) {
    using namespace ExplorerTexts;
    const AppLanguage en = AppLanguage::en, hans = AppLanguage::zhHans, hant = AppLanguage::zhHant,
                      ja = AppLanguage::ja;
    EXPECT_EQ(folderTabTitle(en), "Space Explorer · Folder Sizes");
    EXPECT_EQ(folderTabTitle(ja), "容量エクスプローラ（フォルダ解析）");
    EXPECT_EQ(toolsTabTitle(0, en), "Power Tools & Startup (0)");
    EXPECT_EQ(toolsTabTitle(12, hans), "系统极客工具箱 & 开机自启项 (12)");
    EXPECT_EQ(toolsTabTitle(3, hant), "系統極客工具箱 & 開機自啟項 (3)");
    EXPECT_EQ(toolsTabTitle(1, ja), "メンテナンス・自動起動 (1)");
    EXPECT_EQ(drillIn(hans), "双击或点击进入钻取");
    EXPECT_EQ(drillIn(hant), "點擊進入鑽取");  // its own text, not a conversion
    EXPECT_EQ(upButton(ja), "上へ");
    EXPECT_EQ(calculating(en), "Calculating folder disk allocation...");
    // The section title names the folders the list reads, once they are known.
    const QStringList folders = {"~/.config/autostart", "~/.config/systemd/user", "~/Library/LaunchAgents"};
    EXPECT_EQ(agentsSectionTitle(en, folders),
              "Login Startup Entries (~/.config/autostart, ~/.config/systemd/user, ~/Library/LaunchAgents)");
    EXPECT_EQ(agentsSectionTitle(hans, folders.mid(0, 1)), "登录自启动项（~/.config/autostart）");
    EXPECT_EQ(agentsSectionTitle(hant, {}), "登入自動啟動項目");
    EXPECT_EQ(agentsSectionTitle(ja, {}), "ログイン時の自動起動");
    EXPECT_EQ(notAvailableHere(ja), "このデスクトップでは使えません");
    const struct {
        QString (*text)(AppLanguage);
        QStringList words;
    } tables[] = {
        {simulatorCardTitle, {"Prune Dead Simulators", "清理失效 Xcode 模拟器", "清理失效 Xcode 模擬器", "不要シミュレータ削除"}},
        {dockerCardTitle, {"Docker System Prune", "回收 Docker 冗余层与缓存", "回收 Docker 冗餘層與快取", "Docker 未使用領域回収"}},
        {dnsCardTitle, {"Flush DNS Cache", "刷新 DNS 缓存", "刷新 DNS 快取", "DNSキャッシュを刷新"}},
        {refreshButton, {"Refresh", "刷新", "重新整理", "更新"}},
        {homeChip, {"~ Home", "~ 主文件夹", "~ 家目錄", "~ ホーム"}},
        {moveToTrash, {"Move to Trash", "移入回收站", "移入資源回收筒", "ゴミ箱へ"}},
        {chooseFolderButton, {"Choose Folder / SSD...", "自选目录 / 外置硬盘...", "自選目錄 / 外接硬碟...", "フォルダ・外付けSSDを選択..."}},
    };
    for (const auto& table : tables) {
        EXPECT_EQ(table.text(en), table.words[0]);
        EXPECT_EQ(table.text(hans), table.words[1]);
        EXPECT_EQ(table.text(hant), table.words[2]);
        EXPECT_EQ(table.text(ja), table.words[3]);
    }
}

TEST(ExplorerViewLogic, StartupEntriesSayWhatTheyKnow) {
    LaunchAgentEntry unit;
    unit.url = QUrl::fromLocalFile("/h/.config/systemd/user/sync.service");
    unit.label = "sync.service";
    unit.programSummary = "rsync";
    unit.kind = StartupKind::userUnit;
    struct Case {
        bool enabled, running, known;
        const char* symbol;
        const char* detail[4];
    };
    const Case cases[] = {
        {true, true, true, "bolt.circle.fill", {"rsync", "rsync", "rsync", "rsync"}},
        {false, false, true, "gearshape.2.fill", {"rsync · switched off", "rsync · 已停用", "rsync · 已停用", "rsync · 無効"}},
        {true, false, false, "questionmark.circle",
         {"rsync · running state unknown", "rsync · 运行状态未知", "rsync · 執行狀態未知", "rsync · 実行状態は不明"}},
    };
    constexpr AppLanguage languages[] = {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja};
    for (const Case& c : cases) {
        unit.isEnabled = c.enabled;
        unit.isRunning = c.running;
        unit.runningKnown = c.known;
        EXPECT_EQ(ExplorerViewLogic::startupSymbol(unit), QString::fromLatin1(c.symbol));
        for (int l = 0; l < 4; ++l) EXPECT_EQ(ExplorerViewLogic::startupDetail(unit, languages[l]), QString::fromUtf8(c.detail[l]));
    }
    LaunchAgentEntry agent = unit;
    agent.kind = StartupKind::launchAgent;
    agent.url = QUrl::fromLocalFile("/h/Library/LaunchAgents/a.plist");
    EXPECT_EQ(ExplorerViewLogic::userUnitAt({agent, unit}, unit.url), std::optional<LaunchAgentEntry>(unit));
    EXPECT_EQ(ExplorerViewLogic::userUnitAt({agent, unit}, agent.url), std::nullopt);
}
