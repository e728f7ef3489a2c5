#include "window/RestoreHistoryPopover.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/SpringRow.h"
#include "core/text/DiskFormat.h"
#include "window/WindowModel.h"
#include "language/Texts4.h"
#include "window/PieceCapsuleButton.h"
#include "window/InkLabel.h"
#include "workspaces/shared/ElidedLabel.h"

namespace {

constexpr int kWidth = 380;
constexpr int kListMaxHeight = 200;
constexpr int kRowSpacing = 6;
// A record leaves and comes back with the spring of a single restore.
constexpr qreal kRowResponse = 0.32;
constexpr qreal kRowDamping = 0.82;

QString rgba(const QColor& colour, qreal opacity) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(colour.red()).arg(colour.green()).arg(colour.blue()).arg(opacity);
}

// The row's button in the palette: a cobalt-tinted rounded button with the primary ink, never the
// system's grey bezel, which stood out white on the dark appearance.
QString rowButtonStyle(const Palette& palette) {
    return QStringLiteral("QPushButton{color:%1;background:%2;border:1px solid %3;border-radius:6px;padding:2px 10px}"
                          "QPushButton:hover{background:%4}QPushButton:pressed{background:%5}")
        .arg(palette.inkPrimary().name(), rgba(palette.cobalt(), 0.16), rgba(palette.cobalt(), 0.45),
             rgba(palette.cobalt(), 0.26), rgba(palette.cobalt(), 0.34));
}

}  // namespace

RestoreHistoryTexts RestoreHistoryTexts::of(AppLanguage language) {
    return {
        Texts4{QStringLiteral("Undo Vault · Recently Cleaned"), QStringLiteral("安全后悔药 · 最近清理还原舱"),
               QStringLiteral("安全後悔藥 · 最近清理還原艙"), QStringLiteral("安全復元・最近クリーンした項目")}
            .pick(language),
        Texts4{QStringLiteral("Restore All"), QStringLiteral("全部一键还原"), QStringLiteral("全部一鍵還原"),
               QStringLiteral("すべて復元")}
            .pick(language),
        Texts4{QStringLiteral("Restore"), QStringLiteral("还原"), QStringLiteral("還原"), QStringLiteral("復元")}.pick(language),
        Texts4{QStringLiteral("No items cleaned yet in this session. Cleaned files can be restored here with 1 click."),
               QStringLiteral("本次会话暂无清理记录，清理后的文件可随时在此一键放回原处。"),
               QStringLiteral("本次工作階段暫無清理記錄，清理後的檔案可隨時在此一鍵放回原處。"),
               QStringLiteral("このセッションの削除履歴はありません。削除したファイルはここからワンクリックで復元できます。")}
            .pick(language),
    };
}

RestoreHistoryPopover::RestoreHistoryPopover(WindowModel& model, QWidget* parent)
    : AnchoredPopover(kWidth, parent), model_(model) {
    setObjectName(QStringLiteral("restoreHistoryPopover"));
    list_ = new QWidget;
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    // The rows carry the spacing under them, so it goes with a row that leaves.
    listLayout_->setSpacing(0);
    listLayout_->addStretch(1);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("restoreHistoryList"));
    scroll_->setWidget(list_);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    scroll_->setFixedWidth(kWidth - 28);
    column()->addWidget(scroll_);
    rebuild();
}

void RestoreHistoryPopover::restoreAll() {
    model_.restoreAll();
    model_.setPopoverShown(WindowPopover::restoreHistory, false);
    hide();
}

QWidget* RestoreHistoryPopover::makeRow(const PurgeHistoryRecord& record, const RestoreHistoryTexts& texts,
                                        AppLanguage lang, const Palette& palette) {
    auto* row = new QWidget;
    row->setObjectName(QStringLiteral("restoreRow"));
    row->setProperty("recordId", record.id);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(6, 6, 6, 6);
    // The name takes what the size and the button leave of the row, and is cut only when it needs more.
    auto* name = new ElidedLabel(row);
    name->setObjectName(QStringLiteral("restoreRecordName"));
    name->setText(record.name);
    // Records of one batch often differ only in a profile and a last folder ("Chromium [Default] Cache
    // (Code Cache)", "Chromium [Profile 1] Cache (GPUCache)"): a name wider than the list wraps to a second
    // line rather than losing a word, and one too long for two is cut in the words they share first, so two
    // rows never read alike.
    name->setKeepsTellingParts(true);
    name->setMaxLines(2);
    name->setTextFont(AppFonts::font(11.5, QFont::DemiBold, lang));
    name->setColor(palette.inkPrimary());
    name->setToolTip(record.name);
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    line->addWidget(name, 1);
    line->addWidget(inkLabel(DiskFormat::bytes(record.sizeBytes), AppFonts::font(11, QFont::Bold, lang),
                             palette.inkPrimary(), row));
    auto* restore = new QPushButton(texts.restore, row);
    restore->setObjectName(QStringLiteral("restoreRecordButton"));
    restore->setFont(AppFonts::font(10.5, QFont::Bold, lang));
    restore->setCursor(Qt::PointingHandCursor);
    restore->setStyleSheet(rowButtonStyle(palette));
    const QString id = record.id;
    connect(restore, &QPushButton::clicked, this, [this, id] { model_.restoreRecord(id); });
    line->addWidget(restore);
    return row;
}

void RestoreHistoryPopover::syncRows(const QList<PurgeHistoryRecord>& records, const RestoreHistoryTexts& texts,
                                     AppLanguage lang, const Palette& palette) {
    const QString look = rawValue(lang) + (palette.isDark() ? QStringLiteral("|dark|") : QStringLiteral("|light|"));
    QStringList ids;
    ids.reserve(records.size());
    for (const PurgeHistoryRecord& record : records) ids << record.id;
    const QSet<QString> current(ids.cbegin(), ids.cend());

    // The history's order, with each row on its way out kept after the row it followed.
    QStringList order = ids;
    for (int i = 0; i < order_.size(); ++i) {
        const QString& id = order_[i];
        if (current.contains(id)) continue;
        int at = 0;
        for (int k = i - 1; k >= 0; --k) {
            const int before = order.indexOf(order_[k]);
            if (before >= 0) {
                at = before + 1;
                break;
            }
        }
        order.insert(at, id);
    }

    for (const PurgeHistoryRecord& record : records) {
        SpringRow* row = rows_.value(record.id);
        const bool isNew = row == nullptr;
        if (isNew) {
            row = new SpringRow(kRowResponse, kRowDamping, list_);
            row->setGap(kRowSpacing);
            rows_.insert(record.id, row);
            const QString id = record.id;
            connect(row, &SpringRow::left, this, [this, id] { forget(id); });
            connect(row, &SpringRow::heightChanged, this, &RestoreHistoryPopover::fitList);
        }
        const QString rowLook = look + record.name + u'|' + QString::number(record.sizeBytes);
        if (isNew || rowLooks_.value(record.id) != rowLook) {
            row->setRow(makeRow(record, texts, lang, palette));
            rowLooks_.insert(record.id, rowLook);
        }
        // The rows of the history as it was when the popover opened simply stand; later ones arrive.
        if (!built_) {
            row->standFull();
        } else if (isNew || row->isLeaving()) {
            row->arrive();
        }
    }
    for (const QString& id : order) {
        if (!current.contains(id)) rows_.value(id)->leave();
    }

    order_ = order;
    for (int i = 0; i < order_.size(); ++i) {
        SpringRow* row = rows_.value(order_[i]);
        // A row that left at once (no motion) is gone already.
        if (!row) continue;
        if (listLayout_->indexOf(row) != i) {
            listLayout_->removeWidget(row);
            listLayout_->insertWidget(i, row);
        }
    }
    order_.removeIf([this](const QString& id) { return !rows_.contains(id); });
}

void RestoreHistoryPopover::forget(const QString& recordId) {
    SpringRow* row = rows_.take(recordId);
    rowLooks_.remove(recordId);
    order_.removeAll(recordId);
    if (!row) return;
    listLayout_->removeWidget(row);
    row->hide();
    row->deleteLater();
    fitList();
}

void RestoreHistoryPopover::fitList() {
    listLayout_->activate();
    const int height = list_->sizeHint().height();
    scroll_->setVisible(!rows_.isEmpty());
    scroll_->setFixedHeight(std::min(height, kListMaxHeight));
    adjustSize();
}

void RestoreHistoryPopover::rebuild() {
    const Palette palette = model_.palette();
    setAppearancePalette(palette);
    const AppLanguage lang = model_.language();
    const RestoreHistoryTexts texts = RestoreHistoryTexts::of(lang);
    const QList<PurgeHistoryRecord> records = model_.recentPurgeRecords();

    // The old content may hold the button whose click led here, so it goes once that click is over.
    if (content_) {
        content_->hide();
        content_->deleteLater();
    }
    content_ = new QWidget(this);
    content_->setFixedWidth(kWidth - 28);
    auto* column = new QVBoxLayout(content_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* header = new QHBoxLayout;
    header->addWidget(inkLabel(texts.title, AppFonts::font(13, QFont::Bold, lang), palette.inkPrimary(), content_));
    header->addStretch(1);
    if (!records.isEmpty()) {
        auto* all = new PieceCapsuleButton(content_);
        all->setObjectName(QStringLiteral("restoreAllButton"));
        all->setPadding(0, 2);
        all->setPieces({CapsulePiece::words(texts.restoreAll, palette.cobalt(), AppFonts::font(11, QFont::Bold, lang))});
        connect(all, &QAbstractButton::clicked, this, &RestoreHistoryPopover::restoreAll);
        header->addWidget(all);
    }
    column->addLayout(header);
    column->addWidget(hairlineDivider(palette.hairlineBorder(), content_));

    if (records.isEmpty()) {
        QLabel* empty = inkLabel(texts.empty, AppFonts::font(11.5, QFont::Normal, lang), palette.inkSecondary(), content_);
        empty->setObjectName(QStringLiteral("restoreHistoryEmpty"));
        empty->setWordWrap(true);
        empty->setContentsMargins(0, 14, 0, 14);
        column->addWidget(empty);
    }
    this->column()->insertWidget(0, content_);

    syncRows(records, texts, lang, palette);
    built_ = true;
    fitList();
}
