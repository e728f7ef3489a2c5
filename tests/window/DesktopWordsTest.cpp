// Nothing the window shows names macOS's programs or keys, in any of the four languages:
// a walk through every workspace, inspector, popover and question of a window on a fixture home, and the
// banners, questions and engine texts that a walk does not reach, all through the display road the window
// uses. New texts of the window are caught here as soon as they are on one of these screens.
#include <gtest/gtest.h>

#include <QPainter>

#include "JourneyWindow.h"
#include "ScreenTexts.h"
#include "LanguageScope.h"
#include "explorer/model/MaintenanceCommands.h"
#include "language/DisplayText.h"
#include "language/Texts4.h"
#include "language/WindowTexts.h"
#include "scan/survey/LargeFileRules.h"
#include "window/CleanConfirmationTexts.h"
#include "workspaces/inspector/InspectorModel.h"
#include "workspaces/shared/ContextMenus.h"

namespace {

using namespace WindowTest;

const QStringList kLanguages = {"en", "zh-Hans", "zh-Hant", "ja"};

void expectThisDesktopsWords(const QStringList& texts, const QString& where) {
    for (const QString& text : texts) {
        const QString word = otherDesktopWord(text);
        EXPECT_TRUE(word.isEmpty()) << where.toStdString() << ": \"" << word.toStdString() << "\" in \""
                                    << text.toStdString() << '"';
    }
}

void expectScreenInThisDesktopsWords(const QString& where) {
    QCoreApplication::processEvents();
    const QStringList texts = screenTexts();
    EXPECT_FALSE(texts.isEmpty()) << where.toStdString();
    expectThisDesktopsWords(texts, where);
}

template <typename T>
std::optional<InspectedItem> first(const QList<T>& items) {
    if (items.isEmpty()) return std::nullopt;
    return InspectedItem{items.first()};
}

}  // namespace

TEST(DesktopWords, NoScreenOfTheWindowNamesAnotherDesktop) {
    Journey j;
    j.show();
    for (const QString& language : kLanguages) {
        AppSettings::shared().setLanguageRaw(language);
        ASSERT_TRUE(j.waitIdle());
        const auto where = [&](const char* screen) { return language + QStringLiteral(" ") + QLatin1String(screen); };
        // Each cleaning workspace with its first item in the inspector.
        const struct {
            const char* name;
            Workspace workspace;
            std::function<std::optional<InspectedItem>()> firstItem;
        } screens[] = {
            {"safe caches", Workspace::oneClickSafe, [&] { return first(j.scanner().ruleCards()); }},
            {"build folders", Workspace::devAndDuplicates, [&] { return first(j.scanner().projectBloats()); }},
            {"duplicates", Workspace::devAndDuplicates,
             [&] {
                 j.workspace<DevAndDuplicatesWorkspace>(Workspace::devAndDuplicates)->clonesPill()->click();
                 return first(j.scanner().duplicateGroups());
             }},
            {"large media", Workspace::largeMedia, [&] { return first(j.scanner().largeFiles()); }},
            {"apps", Workspace::appSlimming, [&] { return first(j.scanner().installedApps()); }},
        };
        for (const auto& screen : screens) {
            j.open(screen.workspace);
            const std::optional<InspectedItem> item = screen.firstItem();
            ASSERT_TRUE(item.has_value()) << screen.name;
            j.window->setState(&MainViewState::inspectedItem, item);
            expectScreenInThisDesktopsWords(where(screen.name));
        }

        j.open(Workspace::explorer);
        ASSERT_TRUE(spinUntil([&] { return j.window->explorer() && !j.window->explorer()->isScanningFolder(); }));
        expectScreenInThisDesktopsWords(where("explorer"));
        auto* explorer = j.workspace<ExplorerWorkspaceView>(Workspace::explorer);
        explorer->setSubTab(1);
        expectScreenInThisDesktopsWords(where("power tools"));
        explorer->setSubTab(0);

        for (bool MainViewState::*popover : {&MainViewState::showLanguageMatrixPopover, &MainViewState::showSafetyPopover,
                                             &MainViewState::showRestoreHistoryPopover}) {
            j.window->setState(popover, true);
            expectScreenInThisDesktopsWords(where("popover"));
            j.window->setState(popover, false);
        }

        j.window->setState(&MainViewState::showEmptyTrashConfirm, true);
        ASSERT_NE(j.dialog(), nullptr);
        expectScreenInThisDesktopsWords(where("empty the Trash question"));
        j.answer(false);

        j.open(Workspace::largeMedia);
        j.window->triggerMasterSmartClean();
        ASSERT_NE(j.dialog(), nullptr);
        expectScreenInThisDesktopsWords(where("clean question"));
        j.answer(false);
    }
}

// A sandboxed run first shows the folder-access onboarding, and once the home folder is granted in part,
// the access row with its menu.
TEST(DesktopWords, TheSandboxScreensNameNoOtherDesktop) {
    Animations::setEnabled(false);
    for (const QString& language : kLanguages) {
        for (bool partlyGranted : {false, true}) {
            std::optional<QUrl> answer;
            WindowWorld world([&](SandboxAccessEnvironment& env) {
                env.isSandboxed = true;
                env.picker = [&](const FolderPickerRequest&) { return answer; };
            });
            // The world's own settings file holds the language.
            AppSettings::shared().setLanguageRaw(language);
            if (partlyGranted) {
                answer = Paths::fileUrl(world.home.path("Documents"));
                world.access->requestAccess(SandboxScope::home, {}, {});
            }
            MainView window(world.environment());
            window.resize(1400, 880);
            window.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            ASSERT_TRUE(spinUntil([&] { return !window.scanner() || !window.scanner()->isScanning(); }, 120000));
            expectScreenInThisDesktopsWords(language + (partlyGranted ? QStringLiteral(" access row") : QStringLiteral(" onboarding")));
        }
    }
}

// The texts that only some moments show: every banner a cleaning can end with, the clean question with the
// Trash on and off, the row menus, the maintenance results and the verdicts on large files.
TEST(DesktopWords, BannersQuestionsAndEngineTextsReadInThisDesktopsWords) {
    using Kind = CleaningBanner::Kind;
    for (const QString& raw : kLanguages) {
        LanguageScope scope(raw);
        const AppLanguage language = *appLanguageFromRaw(raw);
        const WindowTexts words{language};
        QStringList texts;
        for (Kind kind : {Kind::purge, Kind::purgeHistoryNotSaved, Kind::undo, Kind::undoAlreadyGone, Kind::restoreAll,
                          Kind::restoreAllNothing, Kind::restoreSingle, Kind::restoreSingleRenamed,
                          Kind::restoreSingleGone, Kind::restoreSingleMissing, Kind::restoreSingleFailed,
                          Kind::restoreSingleNotRecorded, Kind::historyPartlyUnreadable, Kind::historyUnreadable,
                          Kind::ignore,
                          Kind::trashEmptied, Kind::trashAlreadyEmpty, Kind::trashUnreadable}) {
            for (bool movedToTrash : {true, false}) {
                CleaningBanner banner = CleaningBanner::of(kind);
                banner.count = 3;
                banner.bytes = 2'000'000'000;
                banner.movedToTrash = movedToTrash;
                banner.label = banner.name = QStringLiteral("item");
                texts << words.localizeBanner(banner) << words.localizeBanner(banner.text(), banner.bytes);
            }
        }
        for (bool trashOn : {true, false}) {
            const CleanConfirmationTexts question = cleanConfirmationTexts(trashOn, 3, 2'000'000'000, language);
            texts << question.title << question.message << question.confirmButtonTitle;
        }
        for (const ContextMenus::Entry& entry :
             ContextMenus::rowMenuEntries(language) + ContextMenus::batchMenuEntries(language, true)) {
            texts << entry.text;
        }
        for (const LanguageTexts& title : {MaintenanceCommands::simulatorUnavailableTitle(),
                                           MaintenanceCommands::simulatorUnavailableDetail(),
                                           MaintenanceCommands::dnsMissingDetail(), MaintenanceCommands::dockerTitle(),
                                           MaintenanceCommands::dnsTitle(), MaintenanceCommands::dockerMissingTitle(),
                                           MaintenanceCommands::dockerMissingDetail()}) {
            texts << Texts4::of(title).pick(language);
        }
        for (const char* extension : {"dmg", "pkg", "zip", "mov", "mp4", "gguf", "psd", "bin", "txt"}) {
            for (bool installed : {true, false}) {
                const LargeFileRules::Verdict verdict = LargeFileRules::classifyLargeFile(extension, installed);
                LargeFileItem file;
                file.verificationBadge = verdict.badge;
                file.verificationReason = verdict.reason;
                const LargeFileVerification shown = largeFileVerificationTexts(language, file);
                texts << shown.badge << shown.reason;
            }
        }
        expectThisDesktopsWords(texts, raw);
    }
}

// The walk sees what a widget paints itself, not only the texts of labels and buttons.
TEST(DesktopWords, ScreenTextsHoldWhatWidgetsPaint) {
    class Painted : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter painter(this);
            painter.drawText(QPointF(4, 20), QStringLiteral("Painted at a point"));
            painter.drawText(rect(), Qt::AlignBottom | Qt::TextWordWrap, QStringLiteral("Painted in a box ⌘"));
        }
    };
    Painted window;
    window.resize(300, 120);
    window.setToolTip(QStringLiteral("A tip"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QStringList texts = screenTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Painted at a point"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Painted in a box ⌘"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("A tip")));
    EXPECT_EQ(otherDesktopWord(QStringLiteral("Painted in a box ⌘")), QStringLiteral("⌘"));
}

TEST(DesktopWords, AnotherDesktopsWordsAreFound) {
    const struct {
        const char* text;
        const char* word;
    } cases[] = {
        {"Reveal in Finder", "Finder"}, {"Follow macOS System", "macOS"}, {"Undo with ⌘Z", "⌘"},
        {"Native Mac", "Mac"},          {"解析はMac上のみ", "Mac"},       {"Mac Maintenance", "Mac"},
        {"MacBook backups", ""},        {"iMac", ""},                     {"Machine learning", ""},
        {"Show in Files", ""},          {"Ctrl+Z", ""},                   {"", ""},
        {"Path Inspector & QuickLook", "QuickLook"}, {"Quick Look (Space)", "Quick Look"}, {"Preview (Space)", ""},
        {"已移入废纸篓 3 项", "废纸篓"}, {"移入廢紙簍", "廢紙簍"}, {"已移入回收站 3 项", ""},
        {"Rerud Ozad & Tools", "Rerud"}, {"Kestrale Marrowin", "Marrowin"}, {"Space Explorer & Tools", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(otherDesktopWord(QString::fromUtf8(c.text)), QString::fromUtf8(c.word)) << c.text;
}
