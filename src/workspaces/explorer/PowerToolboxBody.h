#pragma once

#include <QAbstractButton>
#include <QList>
#include <QUrl>
#include <QWidget>
#include <optional>

#include "appearance/Palette.h"

class Fader;
#include "explorer/values/LaunchAgentEntry.h"
#include "explorer/values/MaintenanceResult.h"
#include "language/AppLanguage.h"

class CapsuleButton;
class ElidedLabel;
class GlassCard;
class ArcSpinner;
class QLabel;
class QVBoxLayout;

// One maintenance command as a card button: its symbol in the tint, the title and the command line,
// and a spinner while any command runs (every card is disabled then).
class MaintenanceActionCard : public QAbstractButton {
    Q_OBJECT
public:
    MaintenanceActionCard(QString symbol, QColor tint, QWidget* parent = nullptr);
    void setTexts(const QString& title, const QString& subtitle, AppLanguage language, const Palette& palette);
    void setRunning(bool running);
    QString title() const { return text(); }
    QString subtitle() const { return subtitle_; }
    bool showsSpinner() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QString symbol_;
    QColor tint_;
    QString subtitle_;
    AppLanguage language_ = AppLanguage::en;
    Palette palette_;
    ArcSpinner* spinner_;
    bool hovered_ = false;
};

// One launch agent: its state symbol, label and program, the reveal button and "Move to Trash".
class LaunchAgentRow : public QWidget {
    Q_OBJECT
public:
    LaunchAgentRow(const LaunchAgentEntry& agent, AppLanguage language, const Palette& palette,
                   QWidget* parent = nullptr);
    const LaunchAgentEntry& agent() const { return agent_; }
    QAbstractButton* revealButton() const { return reveal_; }
    // Hidden for an entry that is not offered for removal.
    CapsuleButton* trashButton() const { return trash_; }
    QString symbolName() const { return symbol_; }

signals:
    void revealRequested(const QUrl& url);
    void trashRequested(const QUrl& url, qint64 sizeBytes, const QString& name);

private:
    LaunchAgentEntry agent_;
    QString symbol_;
    QAbstractButton* reveal_;
    CapsuleButton* trash_;
};

// The power tools tab: the last command's result, the three maintenance cards, and the launch agents
// with a Refresh button. It keeps nothing: display() draws what the explorer model holds.
// `text` with a line break allowed after every "/" (a zero-width space there), for a label that wraps.
QString wrappableText(QString text);

class PowerToolboxBody : public QWidget {
    Q_OBJECT
public:
    explicit PowerToolboxBody(QWidget* parent = nullptr);

    void display(const std::optional<MaintenanceResult>& result, bool isRunning, const QList<LaunchAgentEntry>& agents,
                 const QStringList& startupFolders, AppLanguage language, const Palette& palette);

    GlassCard* resultBanner() const { return banner_; }
    // True while a new result still eases in.
    bool isResultEasing() const;
    QString resultSymbol() const { return resultSymbol_; }
    QString resultTitle() const;
    QString resultDetail() const;
    const QList<MaintenanceActionCard*>& cards() const { return cards_; }
    CapsuleButton* refreshButton() const { return refresh_; }
    QLabel* sectionTitle() const { return section_; }
    QLabel* emptyText() const { return empty_; }
    QList<LaunchAgentRow*> agentRows() const;

signals:
    void simulatorPruneRequested();
    void dockerPruneRequested();
    void dnsFlushRequested();
    void refreshRequested();
    void revealRequested(const QUrl& url);
    void trashRequested(const QUrl& url, qint64 sizeBytes, const QString& name);

private:
    GlassCard* banner_;
    Fader* bannerFader_;
    QString shownResultKey_;  // the result on the banner, so only a new one eases in
    QLabel* bannerIcon_;
    QLabel* bannerTitle_;
    QLabel* bannerDetail_;
    QString shownDetail_;
    QString resultSymbol_;
    QList<MaintenanceActionCard*> cards_;
    QLabel* section_;
    CapsuleButton* refresh_;
    QLabel* empty_;
    QWidget* agentBox_;
    QVBoxLayout* agentLayout_;

    QList<LaunchAgentEntry> shownAgents_;
    AppLanguage shownLanguage_ = AppLanguage::en;
    bool shownDark_ = true;
    bool built_ = false;
};
