#include "workspaces/player/InlineVideoView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMediaPlayer>
#include <QSlider>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <climits>

#include "appearance/SymbolIcon.h"
#include "workspaces/player/InlineMediaPlayer.h"
#include "workspaces/player/VideoPoster.h"

InlineVideoView::InlineVideoView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("InlineVideoView { background: black; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* pictureArea = new QWidget(this);
    stack_ = new QStackedLayout(pictureArea);
    placeholder_ = new QLabel(pictureArea);
    static_cast<QLabel*>(placeholder_)->setAlignment(Qt::AlignCenter);
    static_cast<QLabel*>(placeholder_)
        ->setPixmap(SymbolIcon::icon(QStringLiteral("waveform"), QColor(255, 255, 255, 150), 28)
                        .pixmap(int(SymbolIcon::extent(28))));
    stack_->addWidget(placeholder_);
    poster_ = new VideoPoster(pictureArea);
    stack_->addWidget(poster_);
    column->addWidget(pictureArea, 1);

    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(8, 2, 8, 4);
    controls->setSpacing(6);
    playPause_ = new QToolButton(this);
    playPause_->setAutoRaise(true);
    playPause_->setIcon(SymbolIcon::icon(QStringLiteral("play.fill"), Qt::white, 12));
    playPause_->setAccessibleName(QStringLiteral("Play"));
    position_ = new QSlider(Qt::Horizontal, this);
    fullScreen_ = new QToolButton(this);
    fullScreen_->setAutoRaise(true);
    fullScreen_->setIcon(SymbolIcon::icon(QStringLiteral("arrow.up.left.and.arrow.down.right"), Qt::white, 12));
    fullScreen_->setAccessibleName(QStringLiteral("Full Screen"));
    controls->addWidget(playPause_);
    controls->addWidget(position_, 1);
    controls->addWidget(fullScreen_);
    column->addLayout(controls);

    connect(playPause_, &QToolButton::clicked, this, [this] {
        QMediaPlayer* media = player_ ? player_->mediaPlayer() : nullptr;
        if (!media) return;
        if (media->playbackState() == QMediaPlayer::PlayingState) {
            media->pause();
        } else {
            media->play();
        }
    });
    connect(position_, &QSlider::sliderMoved, this, [this](int value) {
        if (QMediaPlayer* media = player_ ? player_->mediaPlayer() : nullptr) media->setPosition(value);
    });
    connect(fullScreen_, &QToolButton::clicked, this, [this] {
        if (video_) video_->setFullScreen(!video_->isFullScreen());
    });
    followPlaybackState();
}

// The player may be gone by now (the window drops it when it closes); its owner lets go of it first.
// The video widget, torn down with this view, may still hand its sink a last frame as its player stops
// it: by then nothing of this view may be reached.
InlineVideoView::~InlineVideoView() {
    if (video_) disconnect(video_->videoSink(), nullptr, this, nullptr);
}

void InlineVideoView::setPlayer(InlineMediaPlayer* player) {
    if (player == player_) return;
    detach();
    player_ = player;
    if (!player_) return followPlaybackState();
    ++attachCount_;
    if (QMediaPlayer* media = player_->mediaPlayer()) {
        // The video view is made only for a real player, so a stand-in needs no multimedia back end.
        if (!video_) {
            video_ = new QVideoWidget(this);
            video_->setAspectRatioMode(Qt::KeepAspectRatio);
            stack_->addWidget(video_);
            // The video widget draws in a surface of its own that a grab of the window (and the
            // offscreen platform) never sees; while the player does not play, its last frame stands
            // as a poster we paint ourselves. Frames become pictures only while not playing.
            connect(video_->videoSink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
                lastFrame_ = frame;
                if (!isPlaying()) showPoster();
            });
        }
        media->setVideoOutput(video_);
        // A stopped player shows nothing until it plays; pausing it loads and shows the first frame
        // without starting playback.
        if (media->playbackState() == QMediaPlayer::StoppedState) media->pause();
        connect(media, &QMediaPlayer::playbackStateChanged, this, [this] {
            // A pause shows the frame it stopped on.
            if (isPlaying()) return followPlaybackState();
            showPoster();
        });
        connect(media, &QMediaPlayer::durationChanged, this, [this](qint64 duration) {
            position_->setRange(0, int(qMin<qint64>(duration, INT_MAX)));
        });
        connect(media, &QMediaPlayer::positionChanged, this, [this](qint64 position) {
            if (!position_->isSliderDown()) position_->setValue(int(qMin<qint64>(position, INT_MAX)));
        });
        connect(media, &QObject::destroyed, this, [this] { player_ = nullptr; });
    }
    followPlaybackState();
}

void InlineVideoView::detach() {
    if (!player_) return;
    player_->pause();
    if (QMediaPlayer* media = player_->mediaPlayer()) {
        disconnect(media, nullptr, this, nullptr);
        media->setVideoOutput(nullptr);
    }
    player_ = nullptr;
    lastFrame_ = {};
    poster_->clear();
    stack_->setCurrentWidget(placeholder_);
}

bool InlineVideoView::isPlaying() const {
    QMediaPlayer* media = player_ ? player_->mediaPlayer() : nullptr;
    return media && media->playbackState() == QMediaPlayer::PlayingState;
}

void InlineVideoView::showPoster() {
    if (lastFrame_.isValid()) {
        const QImage picture = lastFrame_.toImage();
        if (!picture.isNull()) poster_->setPicture(picture);
    }
    followPlaybackState();
}

void InlineVideoView::hideEvent(QHideEvent* event) {
    detach();
    QWidget::hideEvent(event);
}

void InlineVideoView::followPlaybackState() {
    QMediaPlayer* media = player_ ? player_->mediaPlayer() : nullptr;
    const bool playing = isPlaying();
    if (media && video_) {
        // Playing: the video itself; paused or stopped: its last frame, once there is one.
        if (playing || !poster_->hasPicture()) {
            stack_->setCurrentWidget(video_);
        } else {
            stack_->setCurrentWidget(poster_);
        }
    }
    playPause_->setIcon(SymbolIcon::icon(playing ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"),
                                         Qt::white, 12));
    playPause_->setEnabled(media != nullptr);
    position_->setEnabled(media != nullptr);
    fullScreen_->setEnabled(video_ != nullptr && media != nullptr);
}
