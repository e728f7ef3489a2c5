#include <QAudioOutput>
#include <QMediaPlayer>

#include "workspaces/player/InlineMediaPlayer.h"

namespace {

class QtInlineMediaPlayer final : public InlineMediaPlayer {
public:
    explicit QtInlineMediaPlayer(const QUrl& file) : source_(file) {
        player_.setAudioOutput(&audio_);
        player_.setSource(file);
    }
    QUrl source() const override { return source_; }
    void pause() override { player_.pause(); }
    QMediaPlayer* mediaPlayer() override { return &player_; }

private:
    QUrl source_;
    QAudioOutput audio_;
    QMediaPlayer player_;  // declared after its output, so it is destroyed first
};

}  // namespace

std::unique_ptr<InlineMediaPlayer> makeQtInlineMediaPlayer(const QUrl& file) {
    return std::make_unique<QtInlineMediaPlayer>(file);
}
