#include <gtest/gtest.h>

#include <QLabel>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "WindowWorld.h"
#include "core/text/DiskFormat.h"
#include "language/AppSettings.h"
#include "window/MainDesktopShell.h"
#include "window/WorkspaceViews.h"
#include "workspaces/inspector/DuplicateGroupInspector.h"
#include "workspaces/inspector/InspectorPanel.h"
#include "workspaces/inspector/InspectorPathList.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/inspector/InstalledAppInspector.h"
#include "workspaces/inspector/LargeFileInspector.h"
#include "workspaces/inspector/MediaOrThumbnailFrame.h"
#include "workspaces/inspector/ProjectBloatInspector.h"
#include "workspaces/inspector/SafeCardInspector.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/inspector/WrappingText.h"
#include "workspaces/media/LargeMediaWorkspace.h"
#include "workspaces/preview/PreviewPlacement.h"
#include "workspaces/preview/QuickLookPreviewWindow.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "workspaces/shared/WorkspaceRowList.h"
#include "workspaces/shared/WorkspaceRowModel.h"
#include "ScannerTestAccess.h"

namespace {

using namespace ScannerTest;
using namespace WindowTest;

constexpr qint64 MiB = 1'048'576;

// A shown, scanned window whose scanner records what it was asked to open and reveal.
// A selectable location of a rule card, ticked.
CacheSubItem selectedItem(const QString& name, const QString& path, qint64 bytes) {
    CacheSubItem item(name, QStringLiteral("safe"), QUrl::fromLocalFile(path), bytes, QStringLiteral("safe"), {}, {}, {},
                      true, false);
    item.isSelected = true;
    return item;
}

struct InspectorWindow {
    WindowWorld world;
    std::unique_ptr<MainView> window;
    QList<QUrl> opened;
    QList<QUrl> revealed;

    // `refused`: the XDG variables the scanner's resolver is to have turned down.
    explicit InspectorWindow(const QList<XdgHomes::Refused>& refused = {}) {
        world.home.writeFile("Movies/holiday.mov", 26 * MiB, 'm');
        world.home.writeFile("Downloads/setup.iso", 30 * MiB, 'i');
        world.home.mkdir("Pictures");
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(world.home.path("Pictures/photo.png"), "PNG");
        MainViewEnvironment environment = world.environment();
        environment.makeScanner = [this, refused] {
            StorageScannerEnvironment scannerEnvironment = fixtureEnvironment(world.home);
            SandboxAccessManager* manager = world.access.get();
            scannerEnvironment.accessManager = [manager] { return manager; };
            scannerEnvironment.cleaning.open = [this](const QUrl& url) { opened << url; };
            scannerEnvironment.cleaning.reveal = [this](const QUrl& url) { revealed << url; };
            scannerEnvironment.applicationRoots.desktop.xdg = XdgHomes::defaultsFor(world.home.home());
            scannerEnvironment.applicationRoots.desktop.xdg.refused = refused;
            return std::make_unique<StorageScanner>(scannerEnvironment);
        };
        window = std::make_unique<MainView>(environment);
        window->resize(1400, 880);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        EXPECT_TRUE(spinUntil([&] { return scanner() && !scanner()->isScanning(); }, 120000));
    }
    StorageScanner* scanner() const { return window->scanner(); }
    InspectorPanel* panel() const { return window->findChild<InspectorPanel*>(); }
    QuickLookPreviewWindow* preview() const { return window->findChild<QuickLookPreviewWindow*>(); }
    template <typename T>
    T* inspector() const {
        return qobject_cast<T*>(panel()->inspector());
    }
    void inspect(InspectedItem item) { window->setState(&MainViewState::inspectedItem, std::optional(item)); }
    QString path(const char* relative) const { return world.home.path(QString::fromUtf8(relative)); }
};

LargeFileItem fileItem(const QString& path) {
    LargeFileItem file;
    file.id = path;
    file.url = QUrl::fromLocalFile(path);
    file.name = QFileInfo(path).fileName();
    file.verificationBadge = QStringLiteral("Verified");
    file.verificationReason = QStringLiteral("A picture");
    return file;
}

DuplicateFileGroup threeCopies(const InspectorWindow& w) {
    DuplicateFileGroup group;
    group.id = QStringLiteral("dup-0123456789");
    group.title = QStringLiteral("report.pdf");
    for (const char* relative : {"Documents/report.pdf", "Downloads/report.pdf", "Desktop/report.pdf"}) {
        DuplicateFileMember member;
        member.id = w.path(relative);
        member.url = QUrl::fromLocalFile(member.id);
        member.sizeBytes = 4096;
        group.members << member;
    }
    group.members[0].isLockedOriginal = true;
    group.members[1].isSelectedForDelete = true;
    group.members[2].isSelectedForDelete = true;
    return group;
}

}  // namespace

TEST(InspectorPanelView, EmptyStateThenARowTapShowsItsInspector) {
    InspectorWindow w;
    InspectorPanel* panel = w.panel();
    ASSERT_NE(panel, nullptr);
    w.window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>());
    EXPECT_TRUE(panel->showsEmptyState());
    EXPECT_FALSE(panel->scrollArea()->isVisible());
    EXPECT_EQ(panel->titleText(), QStringLiteral("Path Inspector & Preview"));
    EXPECT_EQ(panel->emptyText(), QStringLiteral("Select Any Item to Inspect"));
    EXPECT_EQ(panel->badgeText(), QStringLiteral("Space"));

    w.window->setState(&MainViewState::selectedWorkspace, Workspace::largeMedia);
    auto* media = qobject_cast<LargeMediaWorkspace*>(w.window->shell()->workspaceView(Workspace::largeMedia));
    ASSERT_NE(media, nullptr);
    WorkspaceRowList* rows = media->rowList();
    int movieRow = -1;
    for (int i = 0; i < rows->count(); ++i) {
        if (rows->rowModel()->rowName(i) == QLatin1String("holiday.mov")) movieRow = i;
    }
    ASSERT_GE(movieRow, 0);
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->rowRect(movieRow).center());
    EXPECT_FALSE(panel->showsEmptyState());
    auto* inspector = w.inspector<LargeFileInspector>();
    ASSERT_NE(inspector, nullptr);
    // The window prepared a player for the movie, so the frame shows it.
    EXPECT_EQ(inspector->previewFrame()->branch(), PreviewFrameBranch::player);
    EXPECT_TRUE(w.world.playersMade.contains(w.path("Movies/holiday.mov")));

    // Hidden beside the explorer.
    w.window->setState(&MainViewState::selectedWorkspace, Workspace::explorer);
    EXPECT_FALSE(panel->isVisible());

    // Traditional Chinese texts are literals of their own.
    w.window->setState(&MainViewState::inspectedItem, std::optional<InspectedItem>());
    AppSettings::shared().setLanguageRaw(QStringLiteral("zh-Hant"));
    EXPECT_EQ(panel->titleText(), QStringLiteral("路徑詳情與預覽"));
    EXPECT_EQ(panel->emptyText(), QStringLiteral("點擊左側任意卡片查看詳情"));
    AppSettings::shared().setLanguageRaw(QStringLiteral("system"));
}

TEST(LargeFileInspectorView, ButtonsCallTheScannerAndTheThumbnailArrives) {
    InspectorWindow w;
    const QString photo = w.path("Pictures/photo.png");
    LargeFileItem file = fileItem(photo);
    file.isCloneCandidate = true;
    w.inspect({file});
    auto* inspector = w.inspector<LargeFileInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->verification().cloneNote, InspectorTexts::cloneNote(AppLanguage::en));
    EXPECT_EQ(inspector->previewFrame()->branch(), PreviewFrameBranch::thumbnail);
    EXPECT_EQ(inspector->quickLookButton()->text(), QStringLiteral("Preview"));
    EXPECT_EQ(inspector->openButton()->text(), QStringLiteral("Open"));
    EXPECT_EQ(inspector->finderButton()->text(), QStringLiteral("Files"));

    // Coming on screen the frame asked for the thumbnail; once stored the frame shows it.
    ASSERT_TRUE(spinUntil([&] { return w.window->state().thumbnails.contains(photo); }));
    inspector = w.inspector<LargeFileInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->previewFrame()->showsThumbnail());

    inspector->quickLookButton()->click();
    EXPECT_EQ(w.window->state().qlURL, file.url);
    inspector = w.inspector<LargeFileInspector>();
    inspector->quickLookButton()->click();
    EXPECT_FALSE(w.window->state().qlURL);
    inspector->openButton()->click();
    inspector->finderButton()->click();
    EXPECT_EQ(w.opened, QList<QUrl>{file.url});
    EXPECT_EQ(w.revealed, QList<QUrl>{file.url});
}

TEST(LargeFileInspectorView, ALongNameWrapsInsideTheColumnAndTheBadgeFollowsTheTick) {
    InspectorWindow w;
    LargeFileItem file = fileItem(w.path("Downloads/setup.iso"));
    file.name = QString(120, QLatin1Char('x')) + QStringLiteral(".iso");
    file.isSelected = true;
    w.inspect({file});
    QCoreApplication::processEvents();
    InspectorPanel* panel = w.panel();
    auto* inspector = w.inspector<LargeFileInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_LE(inspector->width(), panel->width());
    EXPECT_EQ(inspector->badgeText()->colour(), w.window->findChild<MainViewHost*>()->palette().emerald());
    file.isSelected = false;
    w.inspect({file});
    EXPECT_EQ(w.inspector<LargeFileInspector>()->badgeText()->colour(),
              w.window->findChild<MainViewHost*>()->palette().amber());
}

TEST(LargeFileInspectorView, AFileWithoutThumbnailKeepsItsIcon) {
    InspectorWindow w;
    const QString iso = w.path("Downloads/setup.iso");
    w.inspect({fileItem(iso)});
    spinFor(200);
    EXPECT_FALSE(w.window->state().thumbnails.contains(iso));
    auto* inspector = w.inspector<LargeFileInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_FALSE(inspector->previewFrame()->showsThumbnail());
}

TEST(QuickLookPreview, SpaceOpensAndClosesThePreviewOfTheInspectedFile) {
    InspectorWindow w;
    QuickLookPreviewWindow* preview = w.preview();
    ASSERT_NE(preview, nullptr);
    const QString photo = w.path("Pictures/photo.png");
    w.inspect({fileItem(photo)});
    EXPECT_FALSE(preview->isVisible());

    EXPECT_TRUE(w.window->handleSpaceKey());
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->shownURL(), QUrl::fromLocalFile(photo));
    // It opens over the main window, as near its centre as the screen allows, whole on the screen.
    const QRect screen = w.window->screen()->availableGeometry();
    EXPECT_EQ(preview->frameGeometry(),
              previewWindowGeometry(preview->frameGeometry().size(), w.window->frameGeometry(), screen));
    EXPECT_TRUE(screen.contains(preview->frameGeometry()));
    // The file is read on a worker; its icon stands in until then.
    ASSERT_TRUE(spinUntil([&] { return !preview->isLoading(); }));
    EXPECT_EQ(preview->kind(), QuickLookPreviewKind::picture);
    EXPECT_TRUE(w.window->handleSpaceKey());
    EXPECT_FALSE(preview->isVisible());
    EXPECT_FALSE(w.window->state().qlURL);

    // A text file shows its text; closing the preview window clears the target.
    w.world.home.writeFile("Documents/notes.txt", QByteArray("first line\nsecond line\n"));
    w.window->toggleQuickLookFromExplorer(QUrl::fromLocalFile(w.path("Documents/notes.txt")));
    ASSERT_TRUE(spinUntil([&] { return !preview->isLoading(); }));
    EXPECT_EQ(preview->kind(), QuickLookPreviewKind::text);
    EXPECT_EQ(preview->shownText(), QStringLiteral("first line\nsecond line\n"));
    preview->close();
    EXPECT_FALSE(w.window->state().qlURL);
    EXPECT_FALSE(preview->shownURL());

    // A file that is gone shows as its icon.
    w.window->toggleQuickLookFromExplorer(QUrl::fromLocalFile(w.path("Documents/gone.pdf")));
    ASSERT_TRUE(spinUntil([&] { return !preview->isLoading(); }));
    EXPECT_EQ(preview->kind(), QuickLookPreviewKind::icon);
    EXPECT_TRUE(preview->shownNote().isEmpty());
    w.window->toggleQuickLookFromExplorer(QUrl::fromLocalFile(w.path("Documents/gone.pdf")));
    EXPECT_FALSE(preview->isVisible());

    // A film that cannot be decoded is never a silent black player: it shows as its icon, saying why.
    QByteArray header("\0\0\0\x18" "ftypmp42\0\0\0\0mp42isom", 24);
    const QUrl film = QUrl::fromLocalFile(w.world.home.writeFile("Movies/holiday.mp4", header + QByteArray(8192, '\0')));
    w.window->toggleQuickLookFromExplorer(film);
    // The multimedia back end answers in its own time, slowly on a busy machine.
    ASSERT_TRUE(spinUntil([&] { return !preview->isLoading() && preview->kind() == QuickLookPreviewKind::icon; }, 60000));
    EXPECT_EQ(preview->shownNote(), QuickLookPreviewWindow::unplayableNote(AppLanguage::en));
    bool said = false;
    for (QLabel* label : preview->findChildren<QLabel*>()) said = said || label->text() == preview->shownNote();
    EXPECT_TRUE(said);
    w.window->toggleQuickLookFromExplorer(film);
    EXPECT_FALSE(preview->isVisible());
}

TEST(DuplicateGroupInspectorView, KeepSwapsTheOriginalAndQuickLookToggles) {
    InspectorWindow w;
    const DuplicateFileGroup group = threeCopies(w);
    ScannerTestAccess(*w.scanner()).setDuplicateGroups({group});
    w.inspect({group});
    auto* inspector = w.inspector<DuplicateGroupInspector>();
    ASSERT_NE(inspector, nullptr);
    ASSERT_EQ(inspector->memberBlocks().size(), 3);
    EXPECT_EQ(inspector->memberBlocks()[0].keep, nullptr);
    EXPECT_EQ(inspector->memberBlocks()[1].texts.path, QStringLiteral("~/Downloads/report.pdf"));
    EXPECT_EQ(inspector->badgeText(), QStringLiteral("SHA-256 · Up to ") + DiskFormat::bytes(8192));
    ASSERT_NE(inspector->previewFrame(), nullptr);

    inspector->memberBlocks()[1].keep->click();
    const DuplicateFileGroup swapped = w.scanner()->duplicateGroups().first();
    EXPECT_TRUE(swapped.members[1].isLockedOriginal);
    EXPECT_FALSE(swapped.members[0].isLockedOriginal);
    EXPECT_EQ(w.window->state().inspectedItem, std::optional(InspectedItem{swapped}));
    inspector = w.inspector<DuplicateGroupInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_TRUE(inspector->memberBlocks()[1].texts.isKept);
    EXPECT_NE(inspector->memberBlocks()[0].keep, nullptr);

    const QUrl second = group.members[2].url;
    inspector->memberBlocks()[2].quickLook->click();
    EXPECT_EQ(w.window->state().qlURL, second);
    w.inspector<DuplicateGroupInspector>()->memberBlocks()[0].quickLook->click();
    EXPECT_EQ(w.window->state().qlURL, group.members[0].url);
    w.inspector<DuplicateGroupInspector>()->memberBlocks()[0].quickLook->click();
    EXPECT_FALSE(w.window->state().qlURL);
    w.inspector<DuplicateGroupInspector>()->memberBlocks()[2].finder->click();
    EXPECT_EQ(w.revealed, QList<QUrl>{second});

    // A group without members: title and badge only.
    DuplicateFileGroup empty;
    empty.id = QStringLiteral("dup-empty");
    w.inspect({empty});
    inspector = w.inspector<DuplicateGroupInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->previewFrame(), nullptr);
    EXPECT_TRUE(inspector->memberBlocks().isEmpty());
}

TEST(RuleCardInspectorView, CheckboxTogglesAndCopyPutsTheCommandOnTheClipboard) {
    InspectorWindow w;
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-test");
    card.title = QStringLiteral("Test Caches");
    const CacheSubItem selectable = selectedItem(QStringLiteral("Temp"), w.path("tmp"), 100);
    CacheSubItem guidance(QStringLiteral("Brew"), QStringLiteral("run it yourself"),
                          QUrl::fromLocalFile(w.path("brew")), 50, QStringLiteral("info"), {}, {}, {}, false, true,
                          QStringLiteral("brew cleanup"));
    card.subItems = {selectable, guidance};
    ScannerTestAccess(*w.scanner()).setRuleCards({card});
    w.inspect({card});
    auto* inspector = w.inspector<SafeCardInspector>();
    ASSERT_NE(inspector, nullptr);
    ASSERT_EQ(inspector->blocks().size(), 2);
    ASSERT_NE(inspector->blocks()[0].checkBox, nullptr);
    EXPECT_EQ(inspector->blocks()[0].copyButton, nullptr);
    EXPECT_EQ(inspector->blocks()[1].checkBox, nullptr);
    ASSERT_NE(inspector->blocks()[1].copyButton, nullptr);

    inspector->blocks()[0].checkBox->click();
    EXPECT_FALSE(w.scanner()->ruleCards().first().subItems[0].isSelected);
    const auto* stored = std::get_if<SafeCacheRuleCard>(&w.window->state().inspectedItem->payload);
    ASSERT_NE(stored, nullptr);
    EXPECT_FALSE(stored->subItems[0].isSelected);
    inspector = w.inspector<SafeCardInspector>();
    EXPECT_FALSE(inspector->blocks()[0].checkBox->isChecked());
    EXPECT_FALSE(inspector->blocks()[0].texts.sizeIsEmerald);

    ScannerTestAccess(*w.scanner()).setLastPurgeBanner(QStringLiteral("Cleaned 2 items"));
    inspector->blocks()[1].copyButton->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("brew cleanup"));
    EXPECT_EQ(w.scanner()->lastPurgeBanner(), QStringLiteral("Copied command: brew cleanup"));
}

TEST(RuleCardInspectorView, ACardInAFolderUsedInsteadOfAMovedOneSaysSoInOneLine) {
    InspectorWindow w({{XdgHomes::Folder::cache, XdgHomes::Refusal::outsideHome},
                       {XdgHomes::Folder::config, XdgHomes::Refusal::overlaps}});
    const auto card = [&](const char* id, const char* relative) {
        SafeCacheRuleCard made;
        made.id = QString::fromUtf8(id);
        made.title = QStringLiteral("Test Caches");
        made.subItems = {CacheSubItem(QStringLiteral("App"), QStringLiteral("safe"),
                                      QUrl::fromLocalFile(w.path(relative)), 100, QStringLiteral("safe"), {}, {}, {},
                                      true, false)};
        return made;
    };
    const SafeCacheRuleCard inCache = card("card-cache", ".cache/app");
    const SafeCacheRuleCard elsewhere = card("card-other", "Library/Caches/app");
    ScannerTestAccess(*w.scanner()).setRuleCards({inCache, elsewhere});
    const auto texts = [&] {
        QStringList shown;
        for (const WrappingText* label : w.inspector<SafeCardInspector>()->findChildren<WrappingText*>()) {
            shown << label->text();
        }
        return shown;
    };
    w.inspect({inCache});
    EXPECT_TRUE(texts().contains("XDG_CACHE_HOME points outside your home; ~/.cache is used instead"));
    EXPECT_FALSE(texts().join('\n').contains("XDG_CONFIG_HOME")) << "the card has nothing in ~/.config";
    w.inspect({elsewhere});
    EXPECT_FALSE(texts().join('\n').contains("XDG_")) << "the card looked in no folder used instead";
}

TEST(RuleCardInspectorView, ABigCardBuildsTheBlocksNearTheViewAndTabReachesEveryOneInOrder) {
    InspectorWindow w;
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-big");
    card.title = QStringLiteral("Big Caches");
    // Several screenfuls of blocks.
    const int count = SafeCardInspector::firstBlocks + 8 * SafeCardInspector::batchBlocks + 1;
    for (int i = 0; i < count; ++i) {
        card.subItems << selectedItem(QStringLiteral("entry-%1").arg(i), w.path("cache") + QStringLiteral("/entry-%1").arg(i),
                                      4096);
    }
    ScannerTestAccess(*w.scanner()).setRuleCards({card});
    w.inspect({card});
    auto* inspector = w.inspector<SafeCardInspector>();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->blocks().size(), SafeCardInspector::firstBlocks);
    // Left alone, it builds what comes near the view and stops there.
    spinFor(300);
    EXPECT_FALSE(inspector->isComplete());
    EXPECT_EQ(w.inspector<SafeCardInspector>(), inspector);

    // Tab walks every block in the card's order, building the ones not there yet as it goes.
    w.window->activateWindow();
    QApplication::setActiveWindow(w.window.get());
    inspector->blocks().first().checkBox->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), inspector->blocks().first().checkBox);
    QList<QWidget*> tabbed = {inspector->blocks().first().checkBox};
    for (int step = 0; step < 20 * count && tabbed.size() < count; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        if (!inspector->isAncestorOf(focused)) break;
        if (qobject_cast<QCheckBox*>(focused) && !tabbed.contains(focused)) tabbed << focused;
    }
    ASSERT_TRUE(inspector->isComplete());
    ASSERT_TRUE(spinUntil([&] { return inspector->blocks().last().checkBox->isVisibleTo(inspector); }));
    QList<QWidget*> boxes;
    for (int i = 0; i < count; ++i) {
        const SafeCardInspector::Block& block = inspector->blocks()[i];
        EXPECT_EQ(block.texts.name, QStringLiteral("entry-%1").arg(i));
        ASSERT_NE(block.checkBox, nullptr);
        EXPECT_EQ(block.checkBox->accessibleName(), block.texts.name);
        EXPECT_TRUE(block.checkBox->isVisibleTo(inspector));
        boxes << block.checkBox;
    }
    EXPECT_EQ(tabbed, boxes);

    // A click deep in the card changes that block only, without building the inspector again.
    const int deep = count - 2;
    inspector->blocks()[deep].checkBox->click();
    EXPECT_FALSE(w.scanner()->ruleCards().first().subItems[deep].isSelected);
    EXPECT_EQ(w.inspector<SafeCardInspector>(), inspector);
    EXPECT_FALSE(inspector->blocks()[deep].checkBox->isChecked());
    EXPECT_FALSE(inspector->blocks()[deep].texts.sizeIsEmerald);
    EXPECT_TRUE(inspector->blocks()[deep - 1].checkBox->isChecked());
    inspector->blocks()[deep].checkBox->click();
    EXPECT_TRUE(inspector->blocks()[deep].checkBox->isChecked());

    // Another change of the card builds it again.
    card.subItems.removeLast();
    ScannerTestAccess(*w.scanner()).setRuleCards({card});
    w.window->syncInspectedItemWithLatestModel();
    auto* rebuilt = w.inspector<SafeCardInspector>();
    ASSERT_NE(rebuilt, nullptr);
    ASSERT_TRUE(spinUntil([&] { return rebuilt->isComplete(); }));
    EXPECT_EQ(rebuilt->blocks().size(), count - 1);
}

TEST(BuildFolderAndAppInspectorViews, ShowTheLiveValueAndTheirPathRows) {
    InspectorWindow w;
    ProjectBloatItem folder(w.path("code/web/node_modules"), QStringLiteral("web"), QStringLiteral("node_modules"),
                            QUrl::fromLocalFile(w.path("code/web/node_modules")), QString(), 10, 3,
                            QStringLiteral("npm install"), {}, {}, false);
    ScannerTestAccess(*w.scanner()).setProjectBloats({folder});
    w.inspect({folder});
    auto* bloat = w.inspector<ProjectBloatInspector>();
    ASSERT_NE(bloat, nullptr);
    EXPECT_EQ(bloat->rebuildText(), QStringLiteral("Rebuild Command: npm install"));
    // A rescan changed the folder: the inspector shows the scanner's value at once.
    ProjectBloatItem fresh = folder;
    fresh.rebuildCommand = QStringLiteral("pnpm install");
    ScannerTestAccess(*w.scanner()).setProjectBloats({fresh});
    bloat = w.inspector<ProjectBloatInspector>();
    ASSERT_NE(bloat, nullptr);
    EXPECT_EQ(bloat->rebuildText(), QStringLiteral("Rebuild Command: pnpm install"));

    InstalledAppItem app;
    app.id = QStringLiteral("orphan-com.gone.app");
    app.bundleId = QStringLiteral("com.gone.app");
    app.orphanURLs = {QUrl::fromLocalFile(w.path("Library/Caches/com.gone.app")),
                      QUrl::fromLocalFile(w.path("Library/Application Support/Gone"))};
    app.orphanSizeBytes = 2048;
    w.inspect({app});
    auto* apps = w.inspector<InstalledAppInspector>();
    ASSERT_NE(apps, nullptr);
    EXPECT_EQ(apps->sizeLine(), QStringLiteral("com.gone.app · ") + DiskFormat::bytes(2048));
    ASSERT_EQ(apps->pathLists().size(), 1);
    ASSERT_EQ(apps->pathLists()[0]->count(), 2);
    EXPECT_EQ(apps->pathLists()[0]->displayPath(0), QStringLiteral("~/Library/Caches/com.gone.app"));
    EXPECT_FALSE(apps->showsNoLeftoversNote());

    app.id = QStringLiteral("/Applications/Tidy.app");
    app.appURL = QUrl::fromLocalFile(w.path("Applications/Tidy.app"));
    app.appSizeBytes = 4096;
    app.orphanURLs.clear();
    w.inspect({app});
    apps = w.inspector<InstalledAppInspector>();
    ASSERT_NE(apps, nullptr);
    ASSERT_EQ(apps->pathLists().size(), 1);
    EXPECT_EQ(apps->pathLists()[0]->count(), 1);
    EXPECT_TRUE(apps->showsNoLeftoversNote());
}

// An application row of thousands of parts (the loose files of a cache folder beside a card place):
// its inspector shows them through one list, so it is no bigger in widgets than with a few.
TEST(AppInspectorView, ManyPartsAddNoWidgets) {
    InspectorWindow w;
    const auto appWithParts = [&](int parts) {
        InstalledAppItem app;
        app.id = QStringLiteral("/Applications/Loose.app");
        app.name = QStringLiteral("Loose");
        app.appURL = QUrl::fromLocalFile(w.path("Applications/Loose.app"));
        app.appSizeBytes = 6 * MiB;
        for (int i = 0; i < parts; ++i) {
            app.orphanURLs << QUrl::fromLocalFile(w.path(".cache/loose") + QStringLiteral("/part-%1.bin").arg(i));
        }
        app.orphanSizeBytes = qint64(parts) * 4096;
        app.cardOfferedPlaces = {{QUrl::fromLocalFile(w.path(".cache/loose/Cache")), 3 * MiB, QStringLiteral("Browser Caches")}};
        app.leftoverURLs = {QUrl::fromLocalFile(w.path(".local/share/loose"))};
        return app;
    };
    const auto widgetsFor = [&](int parts) {
        w.inspect({appWithParts(parts)});
        auto* inspector = w.inspector<InstalledAppInspector>();
        EXPECT_NE(inspector, nullptr);
        return inspector ? inspector->findChildren<QWidget*>().size() : 0;
    };
    const qsizetype few = widgetsFor(3);
    EXPECT_EQ(widgetsFor(3'000), few);

    // Every place still has its row, in order: the bundle, the parts, the card's cache with its note,
    // the data folder; each row's eye previews its place and its button reveals it.
    const InstalledAppItem app = appWithParts(3'000);
    auto* inspector = w.inspector<InstalledAppInspector>();
    ASSERT_NE(inspector, nullptr);
    ASSERT_EQ(inspector->pathLists().size(), 1);
    InspectorPathList* list = inspector->pathLists()[0];
    ASSERT_EQ(list->count(), 3'003);
    EXPECT_EQ(list->displayPath(0), QStringLiteral("~/Applications/Loose.app"));
    EXPECT_EQ(list->displayPath(2'000), QStringLiteral("~/.cache/loose/part-1999.bin"));
    EXPECT_EQ(list->displayPath(3'001), QStringLiteral("~/.cache/loose/Cache"));
    EXPECT_EQ(list->pathModel()->path(3'001).note,
              QStringLiteral("Offered on the “Browser Caches” card · ") + DiskFormat::bytes(3 * MiB));
    EXPECT_EQ(list->displayPath(3'002), QStringLiteral("~/.local/share/loose"));
    const Palette palette{w.window->isDawn() ? AppearanceMode::dawnQuartz : AppearanceMode::obsidianAurora};
    const QList<QColor> tints = {list->pathModel()->path(0).tint, list->pathModel()->path(1).tint,
                                 list->pathModel()->path(3'001).tint, list->pathModel()->path(3'002).tint};
    EXPECT_EQ(tints, (QList<QColor>{palette.cobalt(), palette.violet(), palette.emerald(), palette.amber()}));

    // A row far down, brought into view as a user scrolls to it.
    const int row = 2'500;
    list->scrollTo(list->pathModel()->index(row));
    QCoreApplication::processEvents();
    EXPECT_EQ(list->shownPath(row), list->displayPath(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->previewRect(row).center());
    EXPECT_EQ(w.window->state().qlURL, app.orphanURLs[row - 1]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->revealRect(row).center());
    EXPECT_EQ(w.revealed, QList<QUrl>{app.orphanURLs[row - 1]});
    // A press that leaves its button does nothing; a click beside the buttons neither.
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, list->revealRect(row).center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, list->previewRect(row).center());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->rowRect(row).topLeft() + QPoint(4, 4));
    EXPECT_EQ(w.revealed.size(), 1);

    // By keyboard: Tab reaches the list, Down moves the ring a row, Right onto the file-manager button,
    // Space presses it; Left back onto the eye, Return previews.
    w.window->activateWindow();
    list->setFocus(Qt::TabFocusReason);
    const int ringed = list->currentIndex().row();
    ASSERT_GE(ringed, 0);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Right);
    EXPECT_EQ(list->ringedPart(), InspectorPathPart::reveal);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(w.revealed.value(1), list->pathModel()->path(ringed + 1).url);
    QTest::keyClick(list, Qt::Key_Left);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(w.window->state().qlURL, list->pathModel()->path(ringed + 1).url);

    // Past the card's cache and its note, every row is where it is painted: the data folder's eye
    // previews the data folder, and the note lies between the two rows.
    list->scrollTo(list->pathModel()->index(3'002));
    QCoreApplication::processEvents();
    EXPECT_GT(list->rowRect(3'002).top() - list->rowRect(3'001).bottom(),
              list->rowRect(2'001).top() - list->rowRect(2'000).bottom());
    EXPECT_EQ(list->partAt(list->previewRect(3'002).center()), InspectorPathPart::preview);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->previewRect(3'002).center());
    EXPECT_EQ(w.window->state().qlURL, app.leftoverURLs[0]);
}

// Locations of one card whose names differ only at their end read apart where their names are cut.
TEST(RuleCardInspectorView, AlikeLocationNamesKeepTheEndThatTellsThemApart) {
    InspectorWindow w;
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-alike");
    card.title = QStringLiteral("Browser Caches");
    const QStringList names = {QStringLiteral("Chromium [Profile 1] Service Worker Cache Storage (Code Cache)"),
                               QStringLiteral("Chromium [Profile 1] Service Worker Cache Storage (GPUCache)")};
    for (const QString& name : names) card.subItems << selectedItem(name, w.path("cache") + u'/' + name, 4096);
    ScannerTestAccess(*w.scanner()).setRuleCards({card});
    w.inspect({card});
    auto* inspector = w.inspector<SafeCardInspector>();
    ASSERT_NE(inspector, nullptr);
    QCoreApplication::processEvents();
    QStringList shown;
    for (ElidedLabel* label : inspector->findChildren<ElidedLabel*>()) {
        if (names.contains(label->text())) shown << label->shownText();
    }
    ASSERT_EQ(shown.size(), 2);
    EXPECT_NE(shown[0], shown[1]);
    for (const QString& text : shown) {
        EXPECT_TRUE(text == names[0] || text == names[1] || text.endsWith(QStringLiteral("Cache)")))
            << text.toStdString();
    }
}

// In a wide window the inspector takes the room: every cache row names its browser, its profile and its
// folder whole, so rows of many profiles can be told apart at a glance.
TEST(RuleCardInspectorView, AWideWindowShowsTheBrowserProfileAndFolderOfEveryRowWhole) {
    InspectorWindow w;
    w.window->resize(1600, 1000);
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-browsers");
    card.title = QStringLiteral("Browser Caches");
    const struct {
        const char* name;
        QStringList wholeParts;
    } rows[] = {
        {"Firefox [ozwk3x1a.default-esr] Cache (startupCache)", {"Firefox", "[ozwk3x1a.default-esr]", "(startupCache)"}},
        {"Firefox (Flatpak) [q8d2mz0v.default-release] Cache (cache2)",
         {"Firefox (Flatpak)", "[q8d2mz0v.default-release]", "(cache2)"}},
        {"Chromium [Profile 1] Cache (DawnWebGPUCache)", {"Chromium", "[Profile 1]", "(DawnWebGPUCache)"}},
    };
    for (const auto& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        card.subItems << selectedItem(name, w.path("cache") + u'/' + QString::number(card.subItems.size()), 4096);
    }
    ScannerTestAccess(*w.scanner()).setRuleCards({card});
    w.inspect({card});
    auto* inspector = w.inspector<SafeCardInspector>();
    ASSERT_NE(inspector, nullptr);
    QCoreApplication::processEvents();
    QHash<QString, QString> shown;
    for (ElidedLabel* label : inspector->findChildren<ElidedLabel*>()) shown.insert(label->text(), label->shownText());
    for (const auto& row : rows) {
        const QString text = shown.value(QString::fromUtf8(row.name));
        ASSERT_FALSE(text.isEmpty()) << row.name;
        for (const QString& part : row.wholeParts) EXPECT_TRUE(text.contains(part)) << text.toStdString() << " lacks " << part.toStdString();
    }
}
