#include "workspaces/shared/ScanProgressCard.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

#include "appearance/AppFonts.h"
#include "language/DisplayText.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceTexts.h"

namespace {
constexpr int kBarSteps = 1000;
}

ScanProgressCard::ScanProgressCard(QWidget* parent)
    : GlassCard(Palette{}, false, Palette::emeraldGlow(), 20, parent) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(28, 48, 28, 48);
    column->setSpacing(14);
    bar_ = new QProgressBar(body);
    bar_->setRange(0, kBarSteps);
    bar_->setTextVisible(false);
    bar_->setMaximumWidth(300);
    bar_->setFixedHeight(6);
    column->addWidget(bar_, 0, Qt::AlignHCenter);
    title_ = new QLabel(body);
    title_->setTextFormat(Qt::PlainText);
    title_->setAlignment(Qt::AlignCenter);
    column->addWidget(title_);
    status_ = new ElidedLabel(body);
    status_->setMaxLines(2);
    status_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    column->addWidget(status_);
    setContent(body);
}

void ScanProgressCard::setProgress(double progress, const QString& statusLine, AppLanguage language,
                                   const Palette& palette) {
    setAppearancePalette(palette);
    const int value = int(std::clamp(progress, 0.0, 1.0) * kBarSteps);
    if (value != bar_->value()) {
        // A progress bar paints itself at once when its value moves, and with it everything else of the
        // window that waits to be painted, inside the turn that set it (the start of a scan, the end of an
        // undo): here it is painted with the next frame instead.
        bar_->setUpdatesEnabled(false);
        bar_->setValue(value);
        bar_->setUpdatesEnabled(true);
    }
    // A style sheet set again, even the same one, polishes the bar anew.
    const QString sheet = QStringLiteral("QProgressBar { border: none; border-radius: 3px; background: %1; }"
                                         "QProgressBar::chunk { border-radius: 3px; background: %2; }")
                              .arg(palette.hairlineBorder().name(QColor::HexArgb), palette.emerald().name());
    if (bar_->styleSheet() != sheet) bar_->setStyleSheet(sheet);
    title_->setText(WorkspaceTexts::progressTitleText(language, progress));
    title_->setFont(AppFonts::font(16, QFont::Bold, language));
    QPalette ink = title_->palette();
    ink.setColor(QPalette::WindowText, palette.inkPrimary());
    title_->setPalette(ink);
    status_->setText(displayText(statusLine, language));
    status_->setTextFont(AppFonts::font(12, QFont::Normal, language));
    status_->setColor(palette.inkSecondary());
}

QString ScanProgressCard::titleText() const { return title_->text(); }
QString ScanProgressCard::statusText() const { return status_->text(); }
int ScanProgressCard::barValue() const { return bar_->value(); }
