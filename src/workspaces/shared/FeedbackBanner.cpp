#include "workspaces/shared/FeedbackBanner.h"

#include <QHBoxLayout>
#include <QLabel>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/DeepRescanLabel.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceTexts.h"

FeedbackBanner::FeedbackBanner(QWidget* parent)
    : GlassCard(Palette{}, true, Palette::emeraldGlow(), 12, parent) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setContentsMargins(16, 9, 16, 9);
    row->setSpacing(10);
    icon_ = new QLabel(body);
    row->addWidget(icon_);
    // One line: a report longer than the row ends in an ellipsis and shows whole in its tooltip.
    text_ = new ElidedLabel(body);
    text_->setMinimumWidth(40);
    text_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(text_, 1);
    rescan_ = new CapsuleButton(body);
    undo_ = new CapsuleButton(body);
    dismiss_ = new CapsuleButton(body);
    row->addWidget(rescan_);
    row->addWidget(undo_);
    row->addWidget(dismiss_);
    setContent(body);
    connect(rescan_, &QAbstractButton::clicked, this, &FeedbackBanner::rescanRequested);
    connect(undo_, &QAbstractButton::clicked, this, &FeedbackBanner::undoRequested);
    connect(dismiss_, &QAbstractButton::clicked, this, &FeedbackBanner::dismissRequested);
    refresh();
}

void FeedbackBanner::setText(const QString& text) {
    text_->setText(text);
}

QString FeedbackBanner::text() const { return text_->text(); }

QAbstractButton* FeedbackBanner::dismissButton() const { return dismiss_; }

void FeedbackBanner::setUndoCount(int records) {
    undoCount_ = records;
    refresh();
}

void FeedbackBanner::setLanguage(AppLanguage language) {
    language_ = language;
    refresh();
}

void FeedbackBanner::setBannerPalette(const Palette& palette) {
    setAppearancePalette(palette);
    refresh();
}

void FeedbackBanner::setFailure(bool failure) {
    if (failure == failure_) return;
    failure_ = failure;
    refresh();
}

QString FeedbackBanner::symbolName() const {
    return failure_ ? QStringLiteral("exclamationmark.triangle.fill") : QStringLiteral("checkmark.seal.fill");
}

void FeedbackBanner::refresh() {
    const Palette& palette = appearancePalette();
    setAccentColor(failure_ ? Palette::amberGlow() : Palette::emeraldGlow());
    icon_->setPixmap(SymbolIcon::icon(symbolName(), failure_ ? palette.amber() : palette.emerald(), 12)
                         .pixmap(int(SymbolIcon::extent(12))));
    text_->setTextFont(AppFonts::font(12, QFont::DemiBold, language_));
    text_->setColor(palette.inkPrimary());

    rescan_->setText(WorkspaceTexts::deepRescan(language_));
    CapsuleButton::Look rescan = deepRescanLook(10, 11, 4, language_);
    rescan.foreground = palette.cobalt();
    QColor rescanFill = Palette::cobaltGlow();
    rescanFill.setAlphaF(0.14f);
    rescan.fill = rescanFill;
    rescan.padding = QMargins(10, 4, 10, 4);
    rescan_->setLook(rescan);

    undo_->setText(WorkspaceTexts::undoRestoreText(language_, undoCount_));
    CapsuleButton::Look undo;
    undo.textSize = 11;
    undo.weight = QFont::Bold;
    undo.foreground = palette.emerald();
    QColor undoFill = Palette::emeraldGlow();
    undoFill.setAlphaF(0.14f);
    undo.fill = undoFill;
    undo.padding = QMargins(10, 4, 10, 4);
    undo.language = language_;
    undo_->setLook(undo);
    undo_->setVisible(undoCount_ > 0);

    dismiss_->setText(WorkspaceTexts::dismiss(language_));
    CapsuleButton::Look dismiss;
    dismiss.textSize = 11;
    dismiss.weight = QFont::Normal;
    dismiss.foreground = palette.inkSecondary();
    dismiss.fill = Qt::transparent;
    dismiss.padding = QMargins(2, 4, 2, 4);
    dismiss.language = language_;
    dismiss_->setLook(dismiss);
}
