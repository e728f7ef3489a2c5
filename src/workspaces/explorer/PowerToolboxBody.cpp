/*
 * Builds the power tools tab: a result banner, three maintenance cards and a list of launch-agent
 * rows. Nothing is run or removed here; clicks on cards and rows leave as signals, and the outcome
 * comes back through display(), which takes the whole state at once. It updates banner, cards and
 * labels on each call, but rebuilds the rows only when the agents, the language or the light or
 * dark look changed. Cards paint themselves from the texts and palette last given to them, while
 * rows are made once with fixed contents and replaced rather than updated.
 */
#include "workspaces/explorer/PowerToolboxBody.h"

#include "appearance/Fader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/Opacity.h"
#include "appearance/GlassCard.h"
#include "appearance/GlassCardLook.h"
#include "appearance/SymbolIcon.h"
#include "explorer/model/MaintenanceCommands.h"
#include "language/DisplayText.h"
#include "language/Texts4.h"
#include "workspaces/explorer/ExplorerTexts.h"
#include "workspaces/explorer/ExplorerViewLogic.h"
#include "workspaces/shared/ArcSpinner.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceRow.h"

namespace {

// The side is rounded up, so a symbol with a fractional extent, say 16.25, gets 17 pixels and
// loses nothing at its edge.
QPixmap symbolPixmap(const QString& name, const QColor& colour, qreal size) {
    return SymbolIcon::icon(name, colour, size).pixmap(int(std::ceil(SymbolIcon::extent(size))));
}

// Shared by sizeHint(), resizeEvent() and paintEvent() of the card, which must agree on where the
// contents begin.
constexpr int kCardPadding = 12;

}  // namespace

// ---- Maintenance card ------------------------------------------------------------------------------------

MaintenanceActionCard::MaintenanceActionCard(QString symbol, QColor tint, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), tint_(std::move(tint)), spinner_(new ArcSpinner(12, this)) {
    setCursor(Qt::PointingHandCursor);
    // The width stretches so that the cards can share a row, while the height stays at what
    // sizeHint() works out from the fonts.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spinner_->hide();
}

// The title goes into the button's own text, where paintEvent() reads it back, and also names the
// card for screen readers, since the card draws its words itself. The language has to be stored
// before updateGeometry(), because sizeHint() measures the title font for that language.
void MaintenanceActionCard::setTexts(const QString& title, const QString& subtitle, AppLanguage language,
                                     const Palette& palette) {
    setText(title);
    subtitle_ = subtitle;
    language_ = language;
    palette_ = palette;
    spinner_->setColor(palette.inkSecondary());
    setAccessibleName(title);
    updateGeometry();
    update();
}

// Disabling the card is what stops a second click while a command runs. It also drives the look:
// paintEvent() dims the contents and drops the hover effect when the card is not enabled.
void MaintenanceActionCard::setRunning(bool running) {
    setEnabled(!running);
    spinner_->setVisible(running);
}

// Asks whether the spinner would show if the card did, so the answer holds even while the tab
// itself is hidden.
bool MaintenanceActionCard::showsSpinner() const { return spinner_->isVisibleTo(this); }

QSize MaintenanceActionCard::sizeHint() const {
    const QMargins shadow = GlassCard::shadowMargins();
    // Adds up the same pieces that paintEvent() stacks: symbol, gap of 6, title line, gap of 6,
    // subtitle line, and the padding above and below. With a symbol of 20 and lines of 15 and 12
    // that is 20 + 6 + 15 + 6 + 12 + 24 = 83, before the shadow's room. A change to the painting
    // needs the same change here.
    const qreal height = SymbolIcon::extent(15) + 6 + QFontMetricsF(AppFonts::font(12, QFont::Bold, language_)).height() +
                         6 + QFontMetricsF(AppFonts::mono(10)).height() + 2 * kCardPadding;
    return {160, int(std::ceil(height)) + shadow.top() + shadow.bottom()};
}

// A card may become narrower than its hint because both texts are elided, but never lower.
QSize MaintenanceActionCard::minimumSizeHint() const { return {100, sizeHint().height()}; }

void MaintenanceActionCard::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    const QMargins shadow = GlassCard::shadowMargins();
    const qreal extent = SymbolIcon::extent(15);
    // Puts the spinner in the top right corner inside the padding, centred on the symbol's height:
    // a symbol of 20 and a spinner of 12 leave 4 above it. The place depends on the card's width,
    // so it is worked out again at each resize.
    spinner_->move(width() - shadow.right() - kCardPadding - spinner_->width(),
                   shadow.top() + kCardPadding + int((extent - spinner_->height()) / 2));
}

void MaintenanceActionCard::enterEvent(QEnterEvent* event) {
    // The pointer is tracked even while the card is disabled; paintEvent() combines both states,
    // so the hover look returns by itself when a run ends under a resting pointer.
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void MaintenanceActionCard::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void MaintenanceActionCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).marginsRemoved(GlassCard::shadowMargins());
    paintGlassCard(painter, body, palette_, false, hovered_ && isEnabled(), tint_, 14);
    // Set after the glass has been painted, so only the symbol and the words fade and the card's
    // body keeps its full strength.
    if (!isEnabled()) painter.setOpacity(0.55);
    const QRectF inner = body.adjusted(kCardPadding, kCardPadding, -kCardPadding, -kCardPadding);
    const qreal extent = SymbolIcon::extent(15);
    SymbolIcon::paint(painter, QRectF(inner.left(), inner.top(), extent, extent), symbol_, tint_, 15);
    // From here y is the top of the next line of text; each step adds the height just used and the
    // gap of 6 that sizeHint() counted.
    qreal y = inner.top() + extent + 6;
    const QFont titleFont = AppFonts::font(12, QFont::Bold, language_);
    const QFontMetricsF titleMetrics(titleFont);
    painter.setFont(titleFont);
    painter.setPen(palette_.inkPrimary());
    painter.drawText(QRectF(inner.left(), y, inner.width(), titleMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     titleMetrics.elidedText(text(), Qt::ElideRight, inner.width()));
    y += titleMetrics.height() + 6;
    const QFont subFont = AppFonts::mono(10);
    const QFontMetricsF subMetrics(subFont);
    painter.setFont(subFont);
    painter.setPen(palette_.inkMuted());
    painter.drawText(QRectF(inner.left(), y, inner.width(), subMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     subMetrics.elidedText(subtitle_, Qt::ElideRight, inner.width()));
}

// ---- Launch-agent row ------------------------------------------------------------------------------------

LaunchAgentRow::LaunchAgentRow(const LaunchAgentEntry& agent, AppLanguage language, const Palette& palette,
                               QWidget* parent)
    : QWidget(parent), agent_(agent), symbol_(ExplorerViewLogic::startupSymbol(agent)) {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(12, 8, 12, 8);
    row->setSpacing(10);
    auto* status = new QLabel(content);
    // The colour alone tells whether the agent is running; the symbol was chosen from the entry in
    // the initialiser list.
    status->setPixmap(symbolPixmap(symbol_, agent.isRunning ? palette.emerald() : palette.inkMuted(), 13));
    row->addWidget(status);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* label = new ElidedLabel(content);
    label->setTextFont(AppFonts::font(12.5, QFont::Bold, language));
    label->setColor(palette.inkPrimary());
    label->setText(agent.label);
    column->addWidget(label);
    auto* program = new ElidedLabel(content);
    program->setTextFont(AppFonts::mono(11, language));
    program->setColor(palette.inkSecondary());
    // Cuts the middle when room is short, so that both the start and the end of the text stay
    // readable.
    program->setElideMode(Qt::ElideMiddle);
    program->setText(ExplorerViewLogic::startupDetail(agent, language));
    column->addWidget(program);
    // The stretch gives the texts all the spare width, which keeps the buttons at the right edge
    // whatever the label's length.
    row->addLayout(column, 1);

    auto* reveal = new QToolButton(content);
    reveal->setAutoRaise(true);
    reveal->setCursor(Qt::PointingHandCursor);
    reveal->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    reveal->setIcon(SymbolIcon::icon(QStringLiteral("folder"), palette.cobalt(), 13));
    reveal->setIconSize(QSize(int(SymbolIcon::extent(13)), int(SymbolIcon::extent(13))));
    reveal_ = reveal;
    row->addWidget(reveal);

    trash_ = new CapsuleButton(content);
    CapsuleButton::Look look;
    look.textSize = 10.5;
    look.weight = QFont::Bold;
    look.foreground = palette.crimson();
    look.fill = withOpacity(Palette::crimsonGlow(), 0.12);
    look.padding = QMargins(9, 4, 9, 4);
    look.language = language;
    trash_->setLook(look);
    trash_->setText(ExplorerTexts::moveToTrash(language));
    row->addWidget(trash_);
    // An agent that does not offer removal keeps its row and its folder button, only without this
    // one.
    trash_->setVisible(agent.offersRemoval);

    outer->addWidget(vantorGlassCard(content, palette, false, Palette::cobaltGlow(), 12, this));
    connect(reveal_, &QAbstractButton::clicked, this, [this] { emit revealRequested(agent_.url); });
    // The offer is checked again here, so a click triggered from code on the hidden button asks
    // for nothing. The row only passes on the request and stays until display() brings a new list.
    connect(trash_, &QAbstractButton::clicked, this,
            [this] { if (agent_.offersRemoval) emit trashRequested(agent_.url, agent_.sizeBytes, agent_.label); });
}

// ---- The tab -----------------------------------------------------------------------------------------------

PowerToolboxBody::PowerToolboxBody(QWidget* parent) : QWidget(parent) {
    // Glass cards bring their own shadow room, so the paddings here are what is left of the 18 points.
    const QMargins shadow = GlassCard::shadowMargins();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(18 - shadow.left(), 0, 18 - shadow.right(), 18);
    // Only half of the lower shadow is taken off the gap: with 10 below a card the spacing is 12 -
    // 5 = 7.
    column->setSpacing(12 - shadow.bottom() / 2);

    auto* bannerContent = new QWidget;
    auto* bannerRow = new QHBoxLayout(bannerContent);
    bannerRow->setContentsMargins(12, 12, 12, 12);
    bannerRow->setSpacing(10);
    bannerIcon_ = new QLabel(bannerContent);
    bannerRow->addWidget(bannerIcon_, 0, Qt::AlignVCenter);
    auto* bannerText = new QVBoxLayout;
    bannerText->setSpacing(2);
    // A result is shown whole: its lines wrap, and nothing of it is cut.
    bannerTitle_ = new QLabel(bannerContent);
    // Plain text keeps angle brackets in the words as they are, where a label left to itself might
    // read them as markup.
    bannerTitle_->setTextFormat(Qt::PlainText);
    bannerTitle_->setWordWrap(true);
    bannerText->addWidget(bannerTitle_);
    bannerDetail_ = new QLabel(bannerContent);
    bannerDetail_->setTextFormat(Qt::PlainText);
    bannerDetail_->setWordWrap(true);
    bannerDetail_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    bannerText->addWidget(bannerDetail_);
    bannerRow->addLayout(bannerText, 1);
    // The empty palette and the accent are only a start; display() sets both whenever there is a
    // result to show.
    banner_ = vantorGlassCard(bannerContent, Palette(), true, Palette::emeraldGlow(), 14, this);
    column->addWidget(banner_);
    // A new result eases in over 0.18 s.
    bannerFader_ = new Fader(banner_, 180);

    auto* cardRow = new QHBoxLayout;
    // Neighbouring shadows already part the cards, so only the rest of the 10 is added: shadows of
    // 3 on each side leave 4, and shadows of 8 would give -6, which becomes 0.
    cardRow->setSpacing(10 - shadow.left() - shadow.right() > 0 ? 10 - shadow.left() - shadow.right() : 0);
    // The order matters: the connections below pick cards by index, and display() lists its titles
    // and subtitles in the same order.
    cards_ << new MaintenanceActionCard(QStringLiteral("iphone.slash"), Palette::cobaltGlow(), this)
           << new MaintenanceActionCard(QStringLiteral("shippingbox.fill"), Palette::emeraldGlow(), this)
           << new MaintenanceActionCard(QStringLiteral("network"), Palette::violetGlow(), this);
    for (MaintenanceActionCard* card : cards_) cardRow->addWidget(card, 1);
    column->addLayout(cardRow);
    connect(cards_[0], &QAbstractButton::clicked, this, &PowerToolboxBody::simulatorPruneRequested);
    connect(cards_[1], &QAbstractButton::clicked, this, &PowerToolboxBody::dockerPruneRequested);
    connect(cards_[2], &QAbstractButton::clicked, this, &PowerToolboxBody::dnsFlushRequested);

    auto* header = new QHBoxLayout;
    // The header has no shadow of its own, so it adds the shadow's width back to line up with the
    // cards' visible edges: with a shadow of 8 the column's margin is 10, and 10 + 8 makes 18
    // again.
    header->setContentsMargins(shadow.left(), 4, shadow.right(), 0);
    section_ = new QLabel(this);
    section_->setTextFormat(Qt::PlainText);
    header->addWidget(section_);
    header->addStretch(1);
    refresh_ = new CapsuleButton(this);
    header->addWidget(refresh_);
    column->addLayout(header);
    connect(refresh_, &QAbstractButton::clicked, this, &PowerToolboxBody::refreshRequested);

    empty_ = new QLabel(this);
    empty_->setTextFormat(Qt::PlainText);
    empty_->setContentsMargins(shadow.left(), 8, 0, 8);
    column->addWidget(empty_);
    // Holds nothing but the agent rows, so they can be replaced without touching the rest of the
    // column.
    agentBox_ = new QWidget(this);
    agentLayout_ = new QVBoxLayout(agentBox_);
    agentLayout_->setContentsMargins(0, 0, 0, 0);
    agentLayout_->setSpacing(0);
    column->addWidget(agentBox_);
    column->addStretch(1);
}

QString PowerToolboxBody::resultTitle() const { return bannerTitle_->text(); }
// Gives the detail as it was written, not the label's text, which carries the invisible break
// marks.
QString PowerToolboxBody::resultDetail() const { return shownDetail_; }

// Changes its own copy: "/usr/bin" grows from 8 characters to 10, one mark after each slash. The
// result is meant for the label alone.
QString wrappableText(QString text) {
    // A command's output holds long paths: after each "/" a line may break, so a path never runs past the
    // banner's edge (a zero-width space, which shows nothing).
    return text.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
}

// Reads the rows from the widget tree instead of a separate list, so there is no second record to
// keep in step when rows are deleted.
QList<LaunchAgentRow*> PowerToolboxBody::agentRows() const {
    return agentBox_->findChildren<LaunchAgentRow*>(Qt::FindDirectChildrenOnly);
}

void PowerToolboxBody::display(const std::optional<MaintenanceResult>& result, bool isRunning,
                               const QList<LaunchAgentEntry>& agents, const QStringList& startupFolders,
                               AppLanguage language, const Palette& palette) {
    // The words shown, in the window's language: a change of language shows the same result in the new one.
    const QString title = result ? Texts4::of(result->title).pick(language) : QString();
    const QString detail = result ? Texts4::of(result->detail).written(language) : QString();
    // Identifies the result by outcome and words. The null character between title and detail
    // keeps "ab" with "c" apart from "a" with "bc". Without a result the key is empty, which no
    // real result can produce, as its key begins with the outcome.
    const QString resultKey = result ? QString::number(result->succeeded) + title + QChar(0) + detail : QString();
    if (!result) {
        banner_->setVisible(false);
    } else if (resultKey != shownResultKey_ || banner_->isHidden()) {
        // Reached for a new result or a banner still hidden. Repeated calls with the same result
        // skip it, so other updates of the tab do not start the fade over.
        bannerFader_->fadeInAgain();
    }
    // Stored even when empty, so the same result counts as new if it comes back after a time
    // without one.
    shownResultKey_ = resultKey;
    if (result) {
        resultSymbol_ = result->succeeded ? QStringLiteral("checkmark.seal.fill")
                                          : QStringLiteral("exclamationmark.triangle.fill");
        banner_->setAppearancePalette(palette);
        banner_->setAccentColor(result->succeeded ? Palette::emeraldGlow() : Palette::amberGlow());
        bannerIcon_->setPixmap(symbolPixmap(resultSymbol_, result->succeeded ? palette.emerald() : palette.amber(), 13));
        bannerTitle_->setFont(AppFonts::font(12.5, QFont::Bold, language));
        setLabelInk(bannerTitle_, palette.inkPrimary());
        bannerTitle_->setText(displayText(title, language));
        bannerDetail_->setFont(AppFonts::mono(11, language));
        setLabelInk(bannerDetail_, palette.inkSecondary());
        shownDetail_ = detail;
        bannerDetail_->setText(wrappableText(detail));
        // An empty detail hides its label, so the layout keeps no blank line under the title.
        bannerDetail_->setVisible(!detail.isEmpty());
    } else {
        resultSymbol_.clear();
    }

    const QStringList titles = {ExplorerTexts::simulatorCardTitle(language), ExplorerTexts::dockerCardTitle(language),
                                ExplorerTexts::dnsCardTitle(language)};
    // What the model runs, as typed; Docker by its name, wherever it is found; the flush whether or not it is
    // installed here. The simulator clean-up needs another desktop, and says so.
    const QStringList subtitles = {
        ExplorerTexts::notAvailableHere(language),
        MaintenanceCommands::commandLine({QStringLiteral("docker"), MaintenanceCommands::dockerPruneArguments()}),
        MaintenanceCommands::dnsCommandLine()};
    // Both lists need an entry for each card, in the order the constructor made them.
    for (int i = 0; i < cards_.size(); ++i) {
        cards_[i]->setTexts(titles[i], subtitles[i], language, palette);
        // One flag serves all the cards: while any command runs, none can be started and each
        // shows its spinner.
        cards_[i]->setRunning(isRunning);
    }

    section_->setFont(AppFonts::font(12.5, QFont::Bold, language));
    setLabelInk(section_, palette.inkPrimary());
    section_->setText(ExplorerTexts::agentsSectionTitle(language, startupFolders));
    CapsuleButton::Look refreshLook;
    refreshLook.symbol = QStringLiteral("arrow.clockwise");
    refreshLook.textSize = 11;
    refreshLook.weight = QFont::DemiBold;
    refreshLook.foreground = palette.cobalt();
    refreshLook.fill = Qt::transparent;
    refreshLook.padding = QMargins(4, 2, 4, 2);
    refreshLook.language = language;
    refresh_->setLook(refreshLook);
    refresh_->setText(ExplorerTexts::refreshButton(language));

    empty_->setVisible(agents.isEmpty());
    empty_->setFont(AppFonts::font(12, QFont::Normal, language));
    setLabelInk(empty_, palette.inkSecondary());
    empty_->setText(ExplorerTexts::noAgents(language));

    // Everything above runs on each call, as the result and the running state can change while the
    // agents do not. The rows stay as they are when their inputs match; the flag makes sure the
    // first call gets past this point. Palettes are compared only by being dark or light.
    if (built_ && agents == shownAgents_ && language == shownLanguage_ && palette.isDark() == shownDark_) return;
    built_ = true;
    shownAgents_ = agents;
    shownLanguage_ = language;
    shownDark_ = palette.isDark();
    // Deleting at once, not later, takes the old rows out of the layout and the widget tree before
    // the new ones are added, so agentRows() never returns a mixture. The loop runs over a list
    // gathered beforehand, which the deletions do not alter.
    for (LaunchAgentRow* row : agentRows()) delete row;
    for (const LaunchAgentEntry& agent : agents) {
        auto* row = new LaunchAgentRow(agent, language, palette, agentBox_);
        agentLayout_->addWidget(row);
        // Signals are joined to signals, so the tab passes a row's request on unchanged, and the
        // connections vanish with the row.
        connect(row, &LaunchAgentRow::revealRequested, this, &PowerToolboxBody::revealRequested);
        connect(row, &LaunchAgentRow::trashRequested, this, &PowerToolboxBody::trashRequested);
    }
}

bool PowerToolboxBody::isResultEasing() const { return bannerFader_->isFading(); }
