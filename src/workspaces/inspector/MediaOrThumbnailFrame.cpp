#include "workspaces/inspector/MediaOrThumbnailFrame.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "appearance/IconShade.h"
#include "appearance/AppFonts.h"
#include "appearance/BadgePillView.h"
#include "core/icons/AppIconCache.h"
#include "platform/Paths.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/player/InlineVideoView.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceHost.h"

namespace {

constexpr int kPad = 6;
constexpr int kPlayerHeight = 186;
constexpr int kTileHeight = 176;
constexpr int kThumbnailMaxHeight = 164;

// A picture cut to a rounded rectangle.
class RoundedPicture : public QWidget {
public:
    RoundedPicture(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QSizeF size = image_.size();
        size.scale(QSizeF(width(), qMin(height(), kThumbnailMaxHeight)), Qt::KeepAspectRatio);
        const QRectF target(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
        QPainterPath clip;
        clip.addRoundedRect(target, 8, 8);
        painter.setClipPath(clip);
        painter.drawImage(target, image_);
    }

private:
    QImage image_;
};

// The thumbnail branch's gradient tile.
class GradientTile : public QWidget {
public:
    GradientTile(bool isDawn, QWidget* parent) : QWidget(parent), isDawn_(isDawn) {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QLinearGradient gradient(rect().topLeft(), rect().bottomRight());
        gradient.setColorAt(0, isDawn_ ? QColor::fromRgbF(0.94, 0.96, 0.99) : QColor::fromRgbF(0.08, 0.11, 0.18));
        gradient.setColorAt(1, isDawn_ ? QColor::fromRgbF(0.90, 0.93, 0.97) : QColor::fromRgbF(0.05, 0.07, 0.12));
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(shape, gradient);
    }

private:
    bool isDawn_;
};

}  // namespace

MediaOrThumbnailFrame::MediaOrThumbnailFrame(WorkspaceHost& host, const QUrl& url, QWidget* parent)
    : QWidget(parent), host_(host), url_(url), branch_(previewFrameBranch(url, host.avPlayer() != nullptr)) {
    const Palette palette = host.palette();
    const AppLanguage language = host.language();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPad, kPad, kPad, kPad);

    if (branch_ == PreviewFrameBranch::player) {
        auto* holder = new QWidget(this);
        holder->setFixedHeight(kPlayerHeight);
        player_ = new InlineVideoView(holder);
        player_->setPlayer(host.avPlayer());
        auto* badge = new BadgePillView(QStringLiteral("waveform"), InspectorTexts::livePlayer(language),
                                          Palette::cobaltGlow(), palette.isDark(), true, holder);
        badge->setLanguage(language);
        auto* holderLayout = new QGridLayout(holder);
        holderLayout->setContentsMargins(0, 0, 0, 0);
        holderLayout->addWidget(player_, 0, 0);
        auto* corner = new QVBoxLayout;
        corner->setContentsMargins(8, 8, 8, 8);
        corner->addWidget(badge, 0, Qt::AlignTop | Qt::AlignRight);
        corner->addStretch(1);
        holderLayout->addLayout(corner, 0, 0);
        badge->raise();
        layout->addWidget(holder);
        return;
    }

    auto* tile = new GradientTile(!palette.isDark(), this);
    tile->setFixedHeight(kTileHeight);
    auto* tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 6, 0, 6);
    const QString path = url.toLocalFile();
    if (const std::optional<QImage> thumbnail = host.thumbnail(path)) {
        showsThumbnail_ = true;
        tileLayout->addWidget(new RoundedPicture(*thumbnail, tile));
    } else {
        tileLayout->setSpacing(6);
        tileLayout->addStretch(1);
        auto* icon = new QLabel(tile);
        icon->setFixedSize(56, 56);
        icon->setScaledContents(true);
        icon->setPixmap(iconOnCard(AppIconCache::shared().icon(path), palette));
        tileLayout->addWidget(icon, 0, Qt::AlignHCenter);
        auto* name = new ElidedLabel(tile);
        name->setText(Paths::lastPathComponent(path));
        name->setTextFont(AppFonts::font(11, QFont::Medium, language));
        name->setColor(palette.inkSecondary());
        name->setAlignment(Qt::AlignCenter);
        name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        auto* nameRow = new QHBoxLayout;
        nameRow->setContentsMargins(12, 0, 12, 0);
        nameRow->addWidget(name);
        tileLayout->addLayout(nameRow);
        tileLayout->addStretch(1);
    }
    layout->addWidget(tile);
}

void MediaOrThumbnailFrame::releasePlayer() {
    if (player_) player_->setPlayer(nullptr);
}

void MediaOrThumbnailFrame::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (branch_ == PreviewFrameBranch::player) {
        // Back on screen: the window's player again (the bridge let go of it when it was hidden).
        player_->setPlayer(host_.avPlayer());
    } else if (!showsThumbnail_) {
        host_.generateThumbnail(url_);
    }
}

void MediaOrThumbnailFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool dawn = host_.isDawn();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 16, 16);
    painter.fillPath(shape, dawn ? QColor(Qt::white) : QColor::fromRgbF(0, 0, 0, 0.45));
    // The inner border, drawn inside the edge.
    QPainterPath border;
    border.addRoundedRect(QRectF(rect()).adjusted(0.45, 0.45, -0.45, -0.45), 15.55, 15.55);
    painter.strokePath(border, QPen(QColor::fromRgbF(1, 1, 1, dawn ? 0.95 : 0.18), 0.9));
}
