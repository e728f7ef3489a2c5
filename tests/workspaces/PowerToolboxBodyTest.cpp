#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QSignalSpy>

#include "QStringPrinting.h"
#include "appearance/Animations.h"
#include "appearance/GlassCard.h"
#include "explorer/model/MaintenanceCommands.h"
#include "workspaces/explorer/PowerToolboxBody.h"
#include "workspaces/shared/CapsuleButton.h"

namespace {

LaunchAgentEntry agent(const QString& label, bool running) {
    LaunchAgentEntry entry;
    entry.id = QStringLiteral("/home/al/Library/LaunchAgents/") + label + QStringLiteral(".plist");
    entry.url = QUrl::fromLocalFile(entry.id);
    entry.label = label;
    entry.programSummary = QStringLiteral("helper");
    entry.sizeBytes = 812;
    entry.isRunning = running;
    return entry;
}

}  // namespace

TEST(PowerToolboxBody, ResultBannerCardsAndAgentRows) {
    PowerToolboxBody body;
    body.resize(900, 700);
    const Palette dark;

    // Nothing run yet, no agents: no banner, the empty text, three enabled cards in their order.
    body.display(std::nullopt, false, {}, {}, AppLanguage::en, dark);
    EXPECT_TRUE(body.resultBanner()->isHidden());
    EXPECT_FALSE(body.emptyText()->isHidden());
    EXPECT_EQ(body.emptyText()->text(), "No autostart entries or user units found.");
    ASSERT_EQ(body.cards().size(), 3);
    const QStringList subtitles = {"Not available on this desktop", "docker system prune -af",
                                   "resolvectl flush-caches"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(body.cards()[i]->subtitle(), subtitles[i]);
        EXPECT_TRUE(body.cards()[i]->isEnabled());
        EXPECT_FALSE(body.cards()[i]->showsSpinner());
    }
    EXPECT_EQ(body.cards()[1]->title(), "Docker System Prune");

    // While a command runs every card is disabled and spins; the previous result stays.
    const MaintenanceResult ok{QStringLiteral("DNS Flushed"), QStringLiteral("ok"), true};
    body.display(ok, true, {}, {}, AppLanguage::en, dark);
    for (MaintenanceActionCard* card : body.cards()) {
        EXPECT_FALSE(card->isEnabled());
        EXPECT_TRUE(card->showsSpinner());
    }
    EXPECT_FALSE(body.resultBanner()->isHidden());
    EXPECT_EQ(body.resultSymbol(), "checkmark.seal.fill");
    EXPECT_EQ(body.resultBanner()->accentColor(), Palette::emeraldGlow());
    EXPECT_EQ(body.resultTitle(), "DNS Flushed");

    const MaintenanceResult failed{QStringLiteral("Docker"), QStringLiteral("Executable not found"), false};
    const QList<LaunchAgentEntry> agents = {agent("com.example.sync", true), agent("org.idle.helper", false)};
    body.display(failed, false, agents, {}, AppLanguage::ja, dark);
    EXPECT_EQ(body.resultSymbol(), "exclamationmark.triangle.fill");
    EXPECT_EQ(body.resultBanner()->accentColor(), Palette::amberGlow());
    EXPECT_EQ(body.resultDetail(), "Executable not found");  // shown as the model wrote it
    EXPECT_TRUE(body.emptyText()->isHidden());
    EXPECT_EQ(body.sectionTitle()->text(), "ログイン時の自動起動");
    EXPECT_EQ(body.refreshButton()->text(), "更新");
    EXPECT_EQ(body.cards()[2]->title(), "DNSキャッシュを刷新");

    const QList<LaunchAgentRow*> rows = body.agentRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0]->symbolName(), "bolt.circle.fill");
    EXPECT_EQ(rows[1]->symbolName(), "gearshape.2.fill");
    EXPECT_EQ(rows[1]->trashButton()->text(), "ゴミ箱へ");

    QSignalSpy trash(&body, &PowerToolboxBody::trashRequested);
    QSignalSpy reveal(&body, &PowerToolboxBody::revealRequested);
    QSignalSpy refresh(&body, &PowerToolboxBody::refreshRequested);
    rows[1]->trashButton()->click();
    rows[0]->revealButton()->click();
    body.refreshButton()->click();
    ASSERT_EQ(trash.size(), 1);
    EXPECT_EQ(trash[0][0].toUrl(), agents[1].url);
    EXPECT_EQ(trash[0][1].toLongLong(), 812);  // the agent's own size and label go with it
    EXPECT_EQ(trash[0][2].toString(), "org.idle.helper");
    ASSERT_EQ(reveal.size(), 1);
    EXPECT_EQ(reveal[0][0].toUrl(), agents[0].url);
    EXPECT_EQ(refresh.size(), 1);
}

TEST(PowerToolboxBody, SectionTitleAndTrashWordsFollowTheLanguage) {
    PowerToolboxBody body;
    const QList<LaunchAgentEntry> agents = {agent("a", false)};
    const struct {
        AppLanguage language;
        const char* section;
        const char* trash;
    } cases[] = {
        {AppLanguage::en, "Login Startup Entries (~/.config/autostart, ~/.config/systemd/user)", "Move to Trash"},
        {AppLanguage::zhHans, "登录自启动项（~/.config/autostart、~/.config/systemd/user）", "移入回收站"},
        {AppLanguage::zhHant, "登入自動啟動項目（~/.config/autostart、~/.config/systemd/user）", "移入資源回收筒"},
        {AppLanguage::ja, "ログイン時の自動起動（~/.config/autostart、~/.config/systemd/user）", "ゴミ箱へ"},
    };
    const QStringList folders = {"~/.config/autostart", "~/.config/systemd/user"};
    for (const auto& c : cases) {
        body.display(std::nullopt, false, agents, folders, c.language, Palette());
        EXPECT_EQ(body.sectionTitle()->text(), QString::fromUtf8(c.section));
        ASSERT_EQ(body.agentRows().size(), 1);
        EXPECT_EQ(body.agentRows()[0]->trashButton()->text(), QString::fromUtf8(c.trash));
    }
}

// A result shown before a change of language is shown again in the new one, its words and its detail.
TEST(PowerToolboxBody, AResultShownBeforeALanguageChangeReadsInTheNewLanguage) {
    PowerToolboxBody body;
    const MaintenanceResult missing{MaintenanceCommands::dockerMissingTitle(), MaintenanceCommands::dockerMissingDetail(),
                                    false};
    const struct {
        AppLanguage language;
        const char* title;
        const char* detailStart;
    } cases[] = {
        {AppLanguage::zhHans, "未检测到 Docker CLI", "请先安装 Docker"},
        {AppLanguage::en, "Docker CLI Not Detected", "Install Docker first"},
        {AppLanguage::ja, "Docker CLIが見つかりません", "先に Docker をインストール"},
        {AppLanguage::zhHant, "未檢測到 Docker CLI", "請先安裝 Docker"},
    };
    for (const auto& c : cases) {
        body.display(missing, false, {}, {}, c.language, Palette());
        EXPECT_EQ(body.resultTitle(), QString::fromUtf8(c.title)) << rawValue(c.language).toStdString();
        EXPECT_TRUE(body.resultDetail().startsWith(QString::fromUtf8(c.detailStart))) << body.resultDetail().toStdString();
    }
}

// A new result eases in; the same result redrawn starts nothing; with the animations switch off a
// result stands at once.
TEST(PowerToolboxBody, ANewResultEasesInAndLandsAtOnceWithAnimationsOff) {
    PowerToolboxBody body;
    body.resize(900, 700);
    body.show();
    const Palette dark;
    const MaintenanceResult ok{QStringLiteral("DNS Flushed"), QStringLiteral("ok"), true};
    const MaintenanceResult failed{QStringLiteral("Docker"), QStringLiteral("Executable not found"), false};

    Animations::setEnabled(false);
    body.display(ok, false, {}, {}, AppLanguage::en, dark);
    EXPECT_TRUE(body.resultBanner()->isVisible());
    EXPECT_FALSE(body.isResultEasing());

    Animations::setEnabled(true);
    body.display(ok, false, {}, {}, AppLanguage::en, dark);
    EXPECT_FALSE(body.isResultEasing()) << "the same result";
    body.display(failed, false, {}, {}, AppLanguage::en, dark);
    EXPECT_TRUE(body.isResultEasing());
    body.display(std::nullopt, false, {}, {}, AppLanguage::en, dark);
    EXPECT_TRUE(body.resultBanner()->isHidden()) << "a cleared result leaves at once";
    Animations::setEnabled(false);
}

// A startup entry whose name cannot be handed to the command that stops it is shown without its
// Trash button, and a click that still reaches the row asks for nothing.
TEST(PowerToolboxBody, AnEntryNotOfferedForRemovalHasNoTrashButton) {
    PowerToolboxBody body;
    LaunchAgentEntry offered = agent("sync.service", false);
    LaunchAgentEntry shownOnly = agent("--global.service", false);
    shownOnly.id = shownOnly.id + "-2";
    shownOnly.offersRemoval = false;
    body.display(std::nullopt, false, {offered, shownOnly}, {}, AppLanguage::en, Palette());
    ASSERT_EQ(body.agentRows().size(), 2);
    int asked = 0;
    QObject::connect(&body, &PowerToolboxBody::trashRequested, [&] { ++asked; });
    EXPECT_FALSE(body.agentRows()[0]->trashButton()->isHidden());
    EXPECT_TRUE(body.agentRows()[1]->trashButton()->isHidden());
    body.agentRows()[1]->trashButton()->click();
    EXPECT_EQ(asked, 0);
    body.agentRows()[0]->trashButton()->click();
    EXPECT_EQ(asked, 1);
}

// A result is shown whole in a narrow tab: its title and its detail (a long path, spaces and all) wrap onto
// as many lines as they take, and no word of them is cut or elided.
TEST(PowerToolboxBody, ALongResultIsShownWhole) {
    PowerToolboxBody body;
    body.resize(520, 700);
    const QString title = QStringLiteral("Could not stop a-unit-with-a-rather-long-name-for-a-narrow-tab@instance.service");
    const QString detail =
        QStringLiteral("Failed to stop a-unit-with-a-rather-long-name-for-a-narrow-tab@instance.service: Unit is masked by "
                       "/home/al/.config/systemd/user/a-unit-with-a-rather-long-name-for-a-narrow-tab@instance.service "
                       "and cannot be stopped from here");
    body.display(MaintenanceResult{title, detail, false}, false, {}, {}, AppLanguage::en, Palette());
    body.show();
    body.layout()->activate();
    QList<QLabel*> shown;
    for (QLabel* label : body.resultBanner()->findChildren<QLabel*>()) {
        if (label->isVisibleTo(&body) && !label->text().isEmpty()) shown << label;
    }
    QStringList texts;
    for (QLabel* label : shown) {
        texts << label->text().remove(QChar(0x200B));
        EXPECT_TRUE(label->wordWrap()) << label->text().toStdString();
        EXPECT_GE(label->height(), label->heightForWidth(label->width())) << label->text().toStdString();
    }
    EXPECT_EQ(texts, (QStringList{title, detail}));
    EXPECT_EQ(body.resultDetail(), detail);
}
