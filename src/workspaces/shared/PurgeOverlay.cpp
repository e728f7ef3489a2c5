#include "workspaces/shared/PurgeOverlay.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "workspaces/shared/ArcSpinner.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceTexts.h"

PurgeOverlay::PurgeOverlay(QWidget* parent) : QWidget(parent) {
    // The dim layer takes the clicks: nothing under it reacts while a purge runs.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    auto* centre = new QVBoxLayout(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(26, 26, 26, 26);
    column->setSpacing(14);
    auto* spinner = new ArcSpinner(32, body);
    spinner->setColor(Palette::emeraldGlow());
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    status_ = new QLabel(body);
    status_->setTextFormat(Qt::PlainText);
    status_->setAlignment(Qt::AlignCenter);
    column->addWidget(status_);
    item_ = new ElidedLabel(body);
    item_->setMaximumWidth(320);
    item_->setAlignment(Qt::AlignCenter);
    column->addWidget(item_, 0, Qt::AlignHCenter);
    card_ = vantorGlassCard(body, Palette{}, true, Palette::emeraldGlow(), 20, this);
    centre->addWidget(card_, 0, Qt::AlignCenter);
}

void PurgeOverlay::setProgress(int processed, int total, qint64 bytes, const QString& currentItemName,
                               AppLanguage language, const Palette& palette, bool restoring) {
    // Called once a frame while a job runs: the look is set again only when the language or the
    // appearance changed, so a frame repaints just the two lines whose figures moved.
    if (!look_ || look_->language != language || !(look_->palette == palette)) {
        look_ = Look{language, palette};
        card_->setAppearancePalette(palette);
        status_->setFont(AppFonts::font(14, QFont::Bold, language));
        QPalette ink = status_->palette();
        ink.setColor(QPalette::WindowText, palette.inkPrimary());
        status_->setPalette(ink);
        item_->setTextFont(AppFonts::mono(11, language));
        item_->setColor(palette.inkSecondary());
    }
    status_->setText(restoring ? WorkspaceTexts::restoreStatusLine(language, processed, total, bytes)
                               : WorkspaceTexts::purgeStatusLine(language, processed, total, bytes));
    item_->setText(currentItemName);
}

QString PurgeOverlay::statusText() const { return status_->text(); }
QString PurgeOverlay::itemText() const { return item_->text(); }

void PurgeOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgbF(0, 0, 0, 0.32));
}
