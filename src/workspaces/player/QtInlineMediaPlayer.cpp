#include <QAudioOutput>
#include <QMediaPlayer>
#include <memory>
#include <utility>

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
    void whenUnplayable(std::function<void()> failed) override {
        auto once = std::make_shared<std::function<void()>>(std::move(failed));
        const auto fail = [once] {
            if (!*once) return;
            const std::function<void()> call = std::exchange(*once, {});
            call();
        };
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                         [fail](QMediaPlayer::Error error, const QString&) {
                             if (error != QMediaPlayer::NoError) fail();
                         });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_, [fail](QMediaPlayer::MediaStatus status) {
            if (status == QMediaPlayer::InvalidMedia) fail();
        });
        // An error the player met before anyone listened.
        if (player_.error() != QMediaPlayer::NoError || player_.mediaStatus() == QMediaPlayer::InvalidMedia) fail();
    }

private:
    QUrl source_;
    QAudioOutput audio_;
    QMediaPlayer player_;  // declared after its output, so it is destroyed first
};

}  // namespace

std::unique_ptr<InlineMediaPlayer> makeQtInlineMediaPlayer(const QUrl& file) {
    return std::make_unique<QtInlineMediaPlayer>(file);
}
