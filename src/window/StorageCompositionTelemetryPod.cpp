#include "window/StorageCompositionTelemetryPod.h"

#include <QGridLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "appearance/Opacity.h"
#include "core/text/DiskFormat.h"
#include "window/BreakdownSegments.h"
#include "window/PieceCapsuleButton.h"
#include "window/WindowModel.h"

namespace {

constexpr int kCardWidth = 348;
constexpr int kCardHeight = 112;

// The stacked bar: one rounded piece per workspace that found something, or one faint capsule.
class BreakdownBar : public QWidget {
public:
    explicit BreakdownBar(QWidget* parent) : QWidget(parent) {
        setFixedHeight(9);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    std::array<qint64, 4> bytes{};
    std::array<QColor, 4> colours;
    bool dark = true;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const qreal h = height();
        qint64 sum = 0;
        for (qint64 b : bytes) sum += b;
        if (sum == 0) {
            p.setBrush(dark ? withOpacity(Qt::white, 0.08) : withOpacity(Qt::black, 0.06));
            p.drawRoundedRect(QRectF(rect()), h / 2, h / 2);
            return;
        }
        const QList<double> widths = segmentWidths(width(), bytes);
        qreal x = 0;
        int shown = 0;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] < 1) continue;
            p.setBrush(colours[i]);
            p.drawRoundedRect(QRectF(x, 0, widths[shown], h), 4, 4);
            x += widths[shown] + 2;
            ++shown;
        }
    }
};

}  // namespace

StorageCompositionTelemetryPod::StorageCompositionTelemetryPod(WindowModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("storageCompositionTelemetryPod"));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(13, 13, 13, 13);
    column->setSpacing(10);
    title_ = new PieceCapsuleButton(content);
    title_->setPadding(0, 0);
    title_->setCursor(Qt::ArrowCursor);
    title_->setFocusPolicy(Qt::NoFocus);
    title_->setProperty("labelOnly", true);  // a heading, not a control
    column->addWidget(title_);
    bar_ = new BreakdownBar(content);
    column->addWidget(bar_);
    auto* legend = legend_ = new QGridLayout;
    legend->setHorizontalSpacing(8);
    legend->setVerticalSpacing(6);
    for (int i = 0; i < 4; ++i) {
        auto* entry = new PieceCapsuleButton(content);
        entry->setObjectName(QStringLiteral("breakdownEntry%1").arg(i));
        entry->setCornerRadius(8);
        entry->setPadding(8, 4.5);
        entry->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        entry->setMinimumWidth(10);
        legend->addWidget(entry, i / 2, i % 2);
        // The segments come in a fixed workspace order, whatever their sizes.
        const Workspace workspace = breakdownSegments({}, AppLanguage::en)[size_t(i)].workspace;
        connect(entry, &QAbstractButton::clicked, this, [this, workspace] { model_.showWorkspace(workspace); });
        entries_ << entry;
    }
    column->addLayout(legend);
    column->addStretch(1);

    card_ = vantorGlassCard(content, Palette{}, false, Palette::cobaltGlow(), 20, this);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(card_);
    const QMargins shadow = GlassCard::shadowMargins();
    setMinimumHeight(kCardHeight + shadow.top() + shadow.bottom());

    // The scanned totals (a duplicate group's kept copy counts apart, so its flags matter too).
    model_.follow(WindowConcern::state | WindowConcern::look | WindowConcern::results | WindowConcern::selection, this,
                  [this] { refresh(); });
    refresh();
}

int StorageCompositionTelemetryPod::widthFor(int columns) const {
    int entry = 0;
    for (const PieceCapsuleButton* e : entries_) entry = std::max(entry, e->sizeHint().width());
    const int legend = columns * entry + (columns - 1) * legend_->horizontalSpacing();
    const int content = std::max(legend, title_->sizeHint().width()) + 2 * 13;
    const QMargins shadow = GlassCard::shadowMargins();
    return (columns == 2 ? std::max(kCardWidth, content) : content) + shadow.left() + shadow.right();
}

void StorageCompositionTelemetryPod::setColumns(int columns) {
    columns = columns == 1 ? 1 : 2;
    if (columns != columns_) {
        columns_ = columns;
        for (int i = 0; i < entries_.size(); ++i) {
            legend_->removeWidget(entries_[i]);
            legend_->addWidget(entries_[i], i / columns, i % columns);
        }
    }
    setFixedWidth(widthFor(columns_));
}

void StorageCompositionTelemetryPod::refresh() {
    const Shown next{model_.language(), model_.isDawn(), model_.scannedTotals(), model_.selectedWorkspace()};
    // A tick changes no scanned total (but a swapped kept copy does): most refreshes end here.
    if (shown_ == next) return;
    shown_ = next;
    const AppLanguage lang = next.language;
    const Palette palette = model_.palette();
    const bool dark = palette.isDark();
    card_->setAppearancePalette(palette);
    title_->setPieces({CapsulePiece::symbol(QStringLiteral("chart.bar.xaxis"), palette.inkPrimary(), 11.5),
                       CapsulePiece::words(breakdownTitle(lang), palette.inkPrimary(),
                                           AppFonts::font(11.5, QFont::Bold, lang))});
    const auto segments = breakdownSegments(next.totals, lang);
    auto* bar = static_cast<BreakdownBar*>(bar_);
    bar->dark = dark;
    const Workspace current = next.workspace;
    for (size_t i = 0; i < segments.size(); ++i) {
        const BreakdownSegment& segment = segments[i];
        bar->bytes[i] = segment.bytes;
        bar->colours[i] = segment.colour;
        const bool selected = segment.workspace == current;
        PieceCapsuleButton* entry = entries_[int(i)];
        entry->setFill(selected ? withOpacity(segment.colour, dark ? 0.18 : 0.12)
                                : (dark ? withOpacity(Qt::white, 0.04) : withOpacity(Qt::black, 0.03)));
        entry->setPieces({CapsulePiece::dot(segment.colour, 7),
                          CapsulePiece::words(segment.label, selected ? palette.inkPrimary() : palette.inkSecondary(),
                                              AppFonts::font(10.5, QFont::DemiBold, lang)),
                          CapsulePiece::gap(),
                          CapsulePiece::words(DiskFormat::shortGB(segment.bytes), palette.inkPrimary(),
                                              AppFonts::font(10.5, QFont::Bold, lang))});
        entry->setProperty("selectedWorkspace", selected);
    }
    // New sizes or another language: the card widens to keep every size whole.
    setFixedWidth(widthFor(columns_));
    bar_->update();
}
