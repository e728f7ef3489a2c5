// The inline player, handed a real video and left paused, shows the video's first frame, not black:
// the video is made here (a few Motion-JPEG frames of one colour), played by the real multimedia back
// end, and the view is grabbed as the window would draw it.
#include <gtest/gtest.h>

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <cstdlib>

#include "EventLoopWait.h"
#include "TinyVideo.h"
#include "workspaces/player/InlineMediaPlayer.h"
#include "workspaces/player/InlineVideoView.h"
#include "workspaces/player/VideoPoster.h"

namespace {

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 40 && std::abs(a.green() - b.green()) <= 40 &&
           std::abs(a.blue() - b.blue()) <= 40;
}

}  // namespace

TEST(InlinePlayer, APausedVideoShowsItsFirstFrame) {
    QTemporaryDir dir;
    const QColor orange(230, 120, 40);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(orange);
    QFile file(dir.filePath(QStringLiteral("clip.avi")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(tinyMotionJpegAvi(picture));
    file.close();

    QString error;
    std::unique_ptr<InlineMediaPlayer> player;
    InlineVideoView view;
    view.resize(320, 200);
    view.show();
    // Under a heavily loaded machine GStreamer now and then gives up on a stream with "Internal data
    // stream error" before it has prerolled; that is the back end's, not the view's, so one fresh
    // player gets a second try.
    for (int attempt = 0; attempt < 2; ++attempt) {
        view.setPlayer(nullptr);
        player = makeQtInlineMediaPlayer(QUrl::fromLocalFile(file.fileName()));
        error.clear();
        QObject::connect(player->mediaPlayer(), &QMediaPlayer::errorOccurred,
                         [&](QMediaPlayer::Error, const QString& text) { error = text; });
        view.setPlayer(player.get());
        ASSERT_TRUE(spinUntil([&] { return view.poster()->hasPicture() || !error.isEmpty(); }))
            << "no frame while paused " << error.toStdString();
        if (error.isEmpty()) break;
    }
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(player->mediaPlayer()->playbackState(), QMediaPlayer::PausedState) << "it never plays by itself";
    QCoreApplication::processEvents();

    // The middle of the picture area, above the controls.
    const QImage shown = view.grab().toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, 60);
    EXPECT_TRUE(near(middle, orange)) << "the paused player shows " << middle.name().toStdString();

    view.setPlayer(nullptr);
    EXPECT_FALSE(view.poster()->hasPicture()) << "a released player leaves no picture behind";
}
