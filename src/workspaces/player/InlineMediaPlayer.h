#pragma once

#include <QUrl>
#include <QtGlobal>
#include <functional>
#include <memory>

class QMediaPlayer;

// The inspector's audio and video player for one file. It is loaded paused and only plays when the
// user presses play in the inspector.
class InlineMediaPlayer {
public:
    virtual ~InlineMediaPlayer() = default;
    virtual QUrl source() const = 0;
    virtual void pause() = 0;
    // The multimedia player a video view or the transport controls attach to; none for a stand-in.
    virtual QMediaPlayer* mediaPlayer() { return nullptr; }
    // Calls `failed` once if the file turns out not to play here (no decoder for it, or it is damaged),
    // on the thread the player lives on, possibly from inside the player's own signal.
    virtual void whenUnplayable(std::function<void()> failed) { Q_UNUSED(failed) }
};

// Builds the player for a file; tests hand their own so they need no multimedia back end.
using InlineMediaPlayerFactory = std::function<std::unique_ptr<InlineMediaPlayer>(const QUrl& file)>;

// A paused QMediaPlayer with its own audio output.
std::unique_ptr<InlineMediaPlayer> makeQtInlineMediaPlayer(const QUrl& file);
