#include "window/sidebar/SafetyWhiteListPopover.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "core/ignore/IgnoreListManager.h"
#include "platform/Paths.h"
#include "window/AnchoredPopover.h"
#include "window/sidebar/SafetyPopoverTexts.h"
#include "window/sidebar/SidebarPieces.h"

namespace {

constexpr int kWidth = 400;
constexpr int kListMaxHeight = 140;

// A row of an ignored path: its middle is elided to the width it gets, so beginning and end stay.
class IgnoredPathLabel : public QLabel {
public:
    IgnoredPathLabel(QString shown, QWidget* parent) : QLabel(parent), shown_(std::move(shown)) {
        setTextFormat(Qt::PlainText);
        setToolTip(shown_);
        setMinimumWidth(40);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }
    QString shown() const { return shown_; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        setText(fontMetrics().elidedText(shown_, Qt::ElideMiddle, width()));
        QLabel::resizeEvent(event);
    }

private:
    QString shown_;
};

QWidget* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setAutoFillBackground(true);
    return line;
}

}  // namespace

SafetyWhiteListPopover::SafetyWhiteListPopover(IgnoreListManager& ignoreList, QString realHomePath,
                                               std::function<void()> rescan, QWidget* parent)
    : QFrame(parent, Qt::Popup | Qt::FramelessWindowHint),
      ignoreList_(ignoreList),
      realHomePath_(std::move(realHomePath)),
      rescan_(std::move(rescan)) {
    // Opaque, shaped by a mask (see paintOpaquePopover).
    // The click that closes the popover does not reach the button below, so that button does not open it again.
    setAttribute(Qt::WA_NoMouseReplay);
    setFixedWidth(kWidth + kPopoverArrowDepth);
    setObjectName(QStringLiteral("safetyWhiteListPopover"));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16 + kPopoverArrowDepth, 16, 16, 16);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    title_ = plainLabel(this);
    reset_ = new QPushButton(this);
    reset_->setFlat(true);
    reset_->setCursor(Qt::PointingHandCursor);
    header->addWidget(title_);
    header->addStretch(1);
    header->addWidget(reset_);
    column->addLayout(header);

    dividers_ << divider(this);
    column->addWidget(dividers_.last());
    for (int i = 0; i < 3; ++i) {
        auto* row = new QHBoxLayout;
        row->setSpacing(6);
        auto* icon = new QLabel(this);
        auto* text = plainLabel(this);
        promiseIcons_ << icon;
        promises_ << text;
        row->addWidget(icon);
        row->addWidget(text, 1);
        column->addLayout(row);
    }
    dividers_ << divider(this);
    column->addWidget(dividers_.last());
    caption_ = plainLabel(this);
    caption_->setWordWrap(true);
    column->addWidget(caption_);
    empty_ = plainLabel(this);
    empty_->setContentsMargins(0, 4, 0, 4);
    column->addWidget(empty_);

    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->viewport()->setAutoFillBackground(false);
    rowsHost_ = new QWidget;
    rowsHost_->setAutoFillBackground(false);
    rows_ = new QVBoxLayout(rowsHost_);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(5);
    scroll_->setWidget(rowsHost_);
    // setWidget makes the rows fill their background with the application's window colour (near white),
    // which put the light paths of the dark appearance on white; the popover's own surface shows instead.
    rowsHost_->setAutoFillBackground(false);
    column->addWidget(scroll_);

    connect(reset_, &QPushButton::clicked, this, [this] {
        ignoreList_.resetAll();
        if (rescan_) rescan_();
    });
    connect(&ignoreList_, &IgnoreListManager::changed, this, &SafetyWhiteListPopover::rebuildRows);
    rebuild();
}

void SafetyWhiteListPopover::setLook(const Palette& palette, AppLanguage language) {
    palette_ = palette;
    language_ = language;
    rebuild();
}

void SafetyWhiteListPopover::rebuild() {
    const SafetyPopoverTexts texts = safetyPopoverTexts(language_);
    styleLabel(title_, AppFonts::font(13, QFont::Bold, language_), palette_.inkPrimary());
    title_->setText(texts.title);
    reset_->setFont(AppFonts::font(10.5, QFont::Bold, language_));
    reset_->setText(texts.resetButton);
    reset_->setStyleSheet(QStringLiteral("QPushButton{color:%1;border:none;background:transparent;padding:0}")
                              .arg(palette_.crimson().name()));
    for (int i = 0; i < promises_.size(); ++i) {
        setSymbol(promiseIcons_[i], QStringLiteral("checkmark.circle.fill"), palette_.inkPrimary(), 11.5);
        styleLabel(promises_[i], AppFonts::font(11.5, QFont::Normal, language_), palette_.inkPrimary());
        promises_[i]->setText(texts.promises.value(i));
    }
    for (QWidget* line : dividers_) {
        QPalette p = line->palette();
        p.setColor(QPalette::Window, palette_.hairlineBorder());
        line->setPalette(p);
    }
    styleLabel(caption_, AppFonts::font(11, QFont::Bold, language_), palette_.inkSecondary());
    caption_->setText(texts.listCaption);
    styleLabel(empty_, AppFonts::font(11, QFont::Normal, language_), palette_.inkSecondary());
    empty_->setText(texts.emptyList);
    rebuildRows();
}

void SafetyWhiteListPopover::rebuildRows() {
    while (QLayoutItem* item = rows_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList& paths = ignoreList_.ignoredPaths();
    for (const QString& path : paths) {
        auto* row = new QWidget(rowsHost_);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 3, 0, 3);
        layout->setSpacing(6);
        auto* label = new IgnoredPathLabel(Paths::abbreviatingHome(path, realHomePath_), row);
        styleLabel(label, AppFonts::mono(10.5, language_), palette_.inkPrimary());
        auto* remove = new QPushButton(row);
        remove->setFlat(true);
        remove->setCursor(Qt::PointingHandCursor);
        remove->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), palette_.inkSecondary(), 11.5));
        remove->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;padding:0}"));
        remove->setProperty("ignoredPath", path);
        layout->addWidget(label, 1);
        layout->addWidget(remove);
        // The stored path, never the shortened text, names the entry to remove.
        connect(remove, &QPushButton::clicked, this, [this, path] {
            ignoreList_.removeIgnored(path);
            if (rescan_) rescan_();
        });
        rows_->addWidget(row);
    }
    rows_->addStretch(1);
    const bool emptyList = paths.isEmpty();
    reset_->setVisible(!emptyList);
    empty_->setVisible(emptyList);
    scroll_->setVisible(!emptyList);
    const int rowsHeight = rowsHost_->sizeHint().height();
    scroll_->setFixedHeight(std::min(kListMaxHeight, std::max(rowsHeight, 1)));
    adjustSize();
}

QStringList SafetyWhiteListPopover::shownPaths() const {
    QStringList shown;
    for (const IgnoredPathLabel* label : rowsHost_->findChildren<IgnoredPathLabel*>()) shown << label->shown();
    return shown;
}

QPushButton* SafetyWhiteListPopover::removeButton(const QString& path) const {
    for (QPushButton* button : rowsHost_->findChildren<QPushButton*>()) {
        if (button->property("ignoredPath").toString() == path) return button;
    }
    return nullptr;
}

void SafetyWhiteListPopover::showBeside(QWidget* anchor) {
    adjustSize();
    const QPoint anchorCentre = anchor->mapToGlobal(QPoint(anchor->width(), anchor->height() / 2));
    const QRect window = anchor->window()->geometry();
    const QRect screen = anchor->screen() ? anchor->screen()->availableGeometry() : window;
    const QPoint topLeft(anchorCentre.x() + 2,
                         popoverStart(anchorCentre.y(), height(), window.top(), window.top() + window.height(),
                                      screen.top(), screen.top() + screen.height()));
    move(topLeft);
    // Held inside the window and the screen, the popover may slide along its button; the arrow still
    // points at the button.
    arrowCentre_ = anchorCentre.y() - topLeft.y();
    keepShape();
    show();
}

qreal SafetyWhiteListPopover::arrowCentre() const { return arrowCentre_ < 0 ? height() / 2.0 : arrowCentre_; }

void SafetyWhiteListPopover::keepShape() { setMask(popoverMask(rect(), PopoverArrowEdge::leading, arrowCentre())); }

void SafetyWhiteListPopover::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintOpaquePopover(painter, rect(), palette_, PopoverArrowEdge::leading, arrowCentre());
}

void SafetyWhiteListPopover::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    keepShape();
}

void SafetyWhiteListPopover::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    if (onHidden) onHidden();
}
