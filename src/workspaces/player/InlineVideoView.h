#pragma once

#include <QVideoFrame>
#include <QWidget>

class InlineMediaPlayer;
class QMediaPlayer;
class QVideoWidget;
class QToolButton;
class QSlider;
class QStackedLayout;
class VideoPoster;

// Hosts the window's inline player in a view: the picture (aspect kept) with inline controls (play and
// pause, position, full screen). It never starts playback by itself. Attaching the same player again
// changes nothing; leaving the screen pauses the player and lets go of it. The player must outlive its
// attachment: whoever drops a player first attaches none (setPlayer(nullptr)).
class InlineVideoView : public QWidget {
    Q_OBJECT
public:
    explicit InlineVideoView(QWidget* parent = nullptr);
    ~InlineVideoView() override;

    // Attaches `player` unless it is the one attached already.
    void setPlayer(InlineMediaPlayer* player);
    InlineMediaPlayer* player() const { return player_; }
    // How often a different player was attached (for tests of the identity rule).
    int attachCount() const { return attachCount_; }
    // What stands in the picture area while the player does not play: its last frame, once it came.
    const VideoPoster* poster() const { return poster_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void detach();
    void followPlaybackState();
    bool isPlaying() const;
    void showPoster();

    InlineMediaPlayer* player_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    QWidget* placeholder_ = nullptr;
    QVideoWidget* video_ = nullptr;
    VideoPoster* poster_ = nullptr;
    QVideoFrame lastFrame_;
    QToolButton* playPause_ = nullptr;
    QSlider* position_ = nullptr;
    QToolButton* fullScreen_ = nullptr;
    int attachCount_ = 0;
};
