#include "window/sidebar/SidebarTab.h"

#include <QAccessible>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "window/sidebar/SidebarPieces.h"
#include "window/sidebar/SidebarTexts.h"
#include "workspaces/shared/WorkspaceTexts.h"

// The 34-point rounded tile behind the workspace symbol.
class SidebarTabIconTile : public QWidget {
public:
    explicit SidebarTabIconTile(QWidget* parent) : QWidget(parent) { setFixedSize(34, 34); }
    void setLook(const QColor& fill, const QString& symbol, const QColor& symbolColour) {
        fill_ = fill;
        symbol_ = symbol;
        symbolColour_ = symbolColour;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        painter.drawRoundedRect(QRectF(rect()), 10, 10);
        SymbolIcon::paint(painter, QRectF(rect()), symbol_, symbolColour_, 14);
    }

private:
    QColor fill_;
    QString symbol_;
    QColor symbolColour_;
};

// The badge capsule at the tab's trailing edge.
class SidebarTabBadge : public QLabel {
public:
    explicit SidebarTabBadge(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setContentsMargins(7, 3, 7, 3);
        setAlignment(Qt::AlignCenter);
    }
    void setCapsule(const QColor& fill) {
        fill_ = fill;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(fill_);
        const qreal radius = height() / 2.0;
        painter.drawRoundedRect(QRectF(rect()), radius, radius);
        painter.end();
        QLabel::paintEvent(event);
    }

private:
    QColor fill_;
};

SidebarTab::SidebarTab(Workspace workspace, QWidget* parent)
    : GlassCard(Palette{}, false, Qt::transparent, 15, parent), workspace_(workspace) {
    // A click takes the focus too, so the keyboard's ring never stays on a tab that was left.
    setFocusPolicy(Qt::StrongFocus);
    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    tile_ = new SidebarTabIconTile(content);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = plainLabel(content);
    subtitle_ = plainLabel(content);
    // The texts fit the room they get, so they never ask for more.
    title_->setObjectName(QStringLiteral("sidebarTabTitle"));
    subtitle_->setObjectName(QStringLiteral("sidebarTabSubtitle"));
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    subtitle_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title_->setWordWrap(true);
    subtitle_->setWordWrap(true);
    // The labels get their width from the layout after the tab's own resize: they take the height their
    // lines need at that width whenever it changes.
    title_->installEventFilter(this);
    subtitle_->installEventFilter(this);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    badge_ = new SidebarTabBadge(content);
    row->addWidget(tile_);
    // The texts take every point the badge leaves them: the row's spacing alone keeps them apart, so a
    // long title is not cut short for an empty gap.
    row->addLayout(texts, 1);
    // A title on two lines makes the tab taller: the capsule keeps its own height, centred.
    row->addWidget(badge_, 0, Qt::AlignVCenter);
    setContent(content);
    setCursor(Qt::PointingHandCursor);
    setObjectName(QStringLiteral("sidebarTab-") + rawValue(workspace));
}

void SidebarTab::refresh(const Palette& palette, AppLanguage language, bool isSelected, const QString& badge) {
    // Asked on every change of the selection; only the tab whose figure moved has anything to redo.
    const Shown shown{palette, language, isSelected, badge};
    if (shown_ == shown) return;
    shown_ = shown;
    const SidebarTabLook look = sidebarTabLook(workspace_, palette);
    setAppearancePalette(palette);
    setSelected(isSelected);
    setAccentColor(look.glow);
    tile_->setLook(isSelected ? solidBadgeFill(workspace_) : withAlpha(look.glow, palette.isDark() ? 0.16 : 0.11),
                   look.symbol, isSelected ? QColor(Qt::white) : look.tint);

    const WindowTexts l10n{language};
    language_ = language;
    isSelected_ = isSelected;
    fullTitle_ = title(workspace_, l10n);
    fullSubtitle_ = subtitle(workspace_, l10n);
    styleLabel(title_, sidebarTitleFont(isSelected, language), palette.inkPrimary());
    styleLabel(subtitle_, AppFonts::font(10, QFont::Normal, language), palette.inkMuted());
    fitTexts();

    styleLabel(badge_, AppFonts::font(10.5, QFont::Bold, language), isSelected ? look.tint : palette.inkSecondary());
    badge_->setCapsule(isSelected ? withAlpha(look.glow, 0.16)
                                  : (palette.isDark() ? QColor(255, 255, 255, 15) : QColor(0, 0, 0, 10)));
    badge_->setText(badge);
    // No figure yet: no empty capsule either.
    badge_->setVisible(!badge.isEmpty());
    setAccessibleDescription(isSelected ? WorkspaceTexts::selectedDescription(language) : QString());
}

namespace {

// The height `text` takes in `label`'s font wrapped at `width`, as a word-wrapping label lays it out.
int wrappedHeight(const QLabel& label, const QString& text, int width) {
    return label.fontMetrics().boundingRect(QRect(0, 0, width, 10'000), Qt::TextWordWrap, text).height();
}

}  // namespace

// Title and subtitle show their whole words, on as many lines as they need, where the sidebar has the
// height; otherwise one line each, cut with an ellipsis (the whole words in the tooltip). Every title keeps
// the one size of every other tab's: a long one wraps or is cut, never shrunk.
void SidebarTab::fitTexts() {
    title_->setFont(sidebarTitleFont(isSelected_, language_));
    const std::pair<QLabel*, const QString*> texts[] = {{title_, &fullTitle_}, {subtitle_, &fullSubtitle_}};
    for (const auto& [label, whole] : texts) {
        label->setWordWrap(textsWrap_);
        const int room = label->width();
        const QString shown = textsWrap_ || room <= 0 ? *whole : label->fontMetrics().elidedText(*whole, Qt::ElideRight, room);
        label->setText(shown);
        label->setToolTip(shown == *whole ? QString() : *whole);
        if (room > 0) label->setMinimumHeight(textsWrap_ ? wrappedHeight(*label, *whole, room) : label->fontMetrics().height());
    }
}

void SidebarTab::setTextsWrap(bool wrap) {
    if (wrap == textsWrap_) return;
    textsWrap_ = wrap;
    fitTexts();
}

bool SidebarTab::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == title_ || watched == subtitle_) && event->type() == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (resize->size().width() != resize->oldSize().width()) {
            fitTexts();
            emit textsRefitted();
        }
    }
    return GlassCard::eventFilter(watched, event);
}

QString SidebarTab::titleText() const { return fullTitle_; }

QFont sidebarTitleFont(bool isSelected, AppLanguage language) {
    return AppFonts::font(12.5, isSelected ? QFont::Bold : QFont::DemiBold, language);
}

QString SidebarTab::badgeText() const { return badge_->text(); }

void SidebarTab::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void SidebarTab::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return GlassCard::keyPressEvent(event);
    event->accept();
    emit clicked(workspace_);
}

void SidebarTab::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit clicked(workspace_);
}
