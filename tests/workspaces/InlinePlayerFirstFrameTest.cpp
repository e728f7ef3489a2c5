// The inline player, handed a real video and left paused, shows the video's first frame, not black:
// the video is made here (a few Motion-JPEG frames of one colour), played by the real multimedia back
// end, and the view is grabbed as the window would draw it.
#include <gtest/gtest.h>

#include <QFile>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ChildRun.h"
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


// Plays the clip paused in a view and answers whether the view shows its first frame, and not after it is
// released; what went wrong is written to the error output.
bool pausedVideoShowsItsFirstFrame() {
    const auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        return false;
    };
    QTemporaryDir dir;
    const QColor orange(230, 120, 40);
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(orange);
    QFile file(dir.filePath(QStringLiteral("clip.avi")));
    if (!file.open(QIODevice::WriteOnly)) return fail("cannot write the clip");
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
        if (!spinUntil([&] { return view.poster()->hasPicture() || !error.isEmpty(); })) {
            return fail("no frame while paused " + error.toStdString());
        }
        if (error.isEmpty()) break;
    }
    if (!error.isEmpty()) return fail(error.toStdString());
    if (player->mediaPlayer()->playbackState() != QMediaPlayer::PausedState) return fail("it played by itself");
    QCoreApplication::processEvents();

    // The middle of the picture area, above the controls.
    const QImage shown = view.grab().toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, 60);
    if (!near(middle, orange)) return fail("the paused player shows " + middle.name().toStdString());

    view.setPlayer(nullptr);
    if (view.poster()->hasPicture()) return fail("a released player leaves a picture behind");
    return true;
}

}  // namespace

TEST(InlinePlayer, APausedVideoShowsItsFirstFrame) {
    // The back end runs in a child process of its own: GStreamer loads its plugins into whichever process
    // plays, and the leak checker of the sanitizer build has been seen to crash while walking their
    // thread-local storage at exit, failing a test whose player did nothing wrong. The child ends with
    // _exit, so no such walk happens, and it says what it saw on its error output.
    EXPECT_TRUE(runsToEndInChild([] { return pausedVideoShowsItsFirstFrame(); }, 90));
}
