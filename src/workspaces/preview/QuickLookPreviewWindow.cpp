#include "workspaces/preview/QuickLookPreviewWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QtConcurrent/QtConcurrentRun>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "appearance/IconShade.h"
#include "appearance/AppFonts.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "language/Texts4.h"
#include "platform/Paths.h"
#include "platform/WhenFinished.h"
#include "workspaces/player/InlineVideoView.h"
#include "workspaces/preview/PreviewPlacement.h"
#include "workspaces/shared/WorkspaceHost.h"

namespace {

// A picture scaled to fit, aspect kept, never enlarged.
class FittedPicture : public QWidget {
public:
    FittedPicture(QImage image, QWidget* parent) : QWidget(parent), image_(std::move(image)) {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal ratio = devicePixelRatioF();
        QSizeF size = QSizeF(image_.size()) / ratio;
        if (size.width() > width() || size.height() > height()) size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
        painter.drawImage(QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size), image_);
    }

private:
    QImage image_;
};

}  // namespace

QuickLookPreviewWindow::QuickLookPreviewWindow(WorkspaceHost& host, QWidget* mainWindow,
                                               InlineMediaPlayerFactory makePlayer)
    : QWidget(mainWindow, Qt::Window), host_(host), makePlayer_(std::move(makePlayer)) {
    setObjectName(QStringLiteral("QuickLookPreviewWindow"));
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* area = new QWidget(this);
    stack_ = new QStackedLayout(area);
    layout->addWidget(area);
    host_.followState(StateChange::quickLook, this, [this] { follow(); });
    follow();
}

QuickLookPreviewWindow::~QuickLookPreviewWindow() { clearContent(); }

QString QuickLookPreviewWindow::shownText() const { return text_ ? text_->toPlainText() : QString(); }

void QuickLookPreviewWindow::follow() {
    const std::optional<QUrl> target = host_.quickLookURL();
    if (!target) {
        if (shownURL_) {
            shownURL_.reset();
            loading_ = false;
            clearContent();
            hide();
        }
        return;
    }
    if (shownURL_ != target) load(*target);
    if (!isVisible()) {
        const QSize frame = frameGeometry().size() - size();
        placeOverMainWindow();
        show();
        // The window manager's frame is known once the window is shown the first time.
        if (frameGeometry().size() - size() != frame) placeOverMainWindow();
    }
    raise();
}

void QuickLookPreviewWindow::placeOverMainWindow() {
    const QWidget* mainWindow = parentWidget();
    if (!mainWindow) return;
    const QScreen* screen = mainWindow->screen();
    // The title bar and borders count: the whole frame stays on the screen.
    const QSize frame = frameGeometry().size() - size();
    const QRect placed = previewWindowGeometry(size() + frame, mainWindow->frameGeometry(),
                                               screen ? screen->availableGeometry() : QRect());
    resize(placed.size() - frame);
    // A position given by the program is kept by the window manager; an automatic one is its own choice.
    move(placed.topLeft());
}

void QuickLookPreviewWindow::load(const QUrl& url) {
    clearContent();
    shownURL_ = url;
    const QString path = url.toLocalFile();
    setWindowTitle(Paths::lastPathComponent(path));
    kind_ = QuickLookPreviewKind::icon;
    loading_ = true;
    setContent(iconView(path, std::nullopt));
    const quint64 generation = ++loadGeneration_;
    whenFinished(this, QtConcurrent::run(&loadQuickLookPreviewContent, path),
                 [this, generation](const QFuture<QuickLookPreviewContent>& done) {
                     if (generation != loadGeneration_ || !shownURL_) return;
                     present(done.result());
                 });
}

void QuickLookPreviewWindow::present(QuickLookPreviewContent content) {
    clearContent();
    loading_ = false;
    const QUrl url = *shownURL_;
    kind_ = content.kind;
    QWidget* view = nullptr;
    switch (kind_) {
        case QuickLookPreviewKind::picture: view = pictureView(content.picture); break;
        case QuickLookPreviewKind::text: view = textView(content.text); break;
        case QuickLookPreviewKind::pdf: view = pdfView(content.pdfPages); break;
        case QuickLookPreviewKind::media: view = mediaView(url, content.fileSize); break;
        case QuickLookPreviewKind::icon: break;
    }
    // Whatever cannot be shown as itself shows as its icon.
    if (!view) {
        kind_ = QuickLookPreviewKind::icon;
        view = iconView(url.toLocalFile(), content.fileSize);
    }
    setContent(view);
}

void QuickLookPreviewWindow::setContent(QWidget* content) {
    content_ = content;
    stack_->addWidget(content_);
    stack_->setCurrentWidget(content_);
}

void QuickLookPreviewWindow::clearContent() {
    if (playerView_) playerView_->setPlayer(nullptr);
    playerView_ = nullptr;
    if (content_) {
        stack_->removeWidget(content_);
        delete content_;
        content_ = nullptr;
    }
    player_.reset();
    text_ = nullptr;
    pageCount_ = 0;
    note_.clear();
}

QWidget* QuickLookPreviewWindow::pictureView(const QImage& picture) {
    if (picture.isNull()) return nullptr;
    return new FittedPicture(picture, this);
}

QWidget* QuickLookPreviewWindow::textView(const QString& text) {
    text_ = new QPlainTextEdit(this);
    text_->setReadOnly(true);
    text_->setFont(AppFonts::mono(12, host_.language()));
    text_->setPlainText(text);
    return text_;
}

QWidget* QuickLookPreviewWindow::pdfView(const QList<QImage>& images) {
    if (images.isEmpty()) return nullptr;
    auto* pages = new QWidget;
    auto* column = new QVBoxLayout(pages);
    column->setSpacing(12);
    for (const QImage& image : images) {
        auto* label = new QLabel(pages);
        label->setPixmap(QPixmap::fromImage(image));
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
        ++pageCount_;
    }
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(pages);
    scroll->setWidgetResizable(true);
    scroll->setAlignment(Qt::AlignHCenter);
    return scroll;
}

QWidget* QuickLookPreviewWindow::mediaView(const QUrl& url, std::optional<qint64> fileSize) {
    if (!makePlayer_) return nullptr;
    player_ = makePlayer_(url);
    if (!player_) return nullptr;
    playerView_ = new InlineVideoView(this);
    playerView_->setPlayer(player_.get());
    // A film that does not play here would be a silent black player: it shows as its icon, saying why.
    // Later, as the player may be inside its own signal; by then another file may be shown.
    const quint64 generation = loadGeneration_;
    player_->whenUnplayable([this, generation, url, fileSize] {
        QMetaObject::invokeMethod(this, [this, generation, url, fileSize] {
            if (generation != loadGeneration_ || shownURL_ != url || kind_ != QuickLookPreviewKind::media) return;
            clearContent();
            kind_ = QuickLookPreviewKind::icon;
            note_ = unplayableNote(host_.language());
            setContent(iconView(url.toLocalFile(), fileSize, note_));
        }, Qt::QueuedConnection);
    });
    return playerView_;
}

QString QuickLookPreviewWindow::unplayableNote(AppLanguage language) {
    return Texts4{QStringLiteral("This file cannot be played here: its format has no decoder on this system, or the file is damaged."),
                  QStringLiteral("此文件无法在这里播放：系统没有它所需的解码器，或文件已损坏。"),
                  QStringLiteral("此檔案無法在這裡播放：系統沒有它所需的解碼器，或檔案已損壞。"),
                  QStringLiteral("このファイルはここでは再生できません：この形式のデコーダがないか、ファイルが壊れています。")}
        .pick(language);
}

QWidget* QuickLookPreviewWindow::iconView(const QString& path, std::optional<qint64> fileSize, const QString& note) {
    const Palette palette = host_.palette();
    const AppLanguage language = host_.language();
    auto* view = new QWidget(this);
    auto* column = new QVBoxLayout(view);
    column->setSpacing(10);
    column->addStretch(1);
    auto* icon = new QLabel(view);
    icon->setFixedSize(128, 128);
    icon->setScaledContents(true);
    icon->setPixmap(iconOnCard(AppIconCache::shared().icon(path), palette));
    column->addWidget(icon, 0, Qt::AlignHCenter);
    QStringList lines{Paths::lastPathComponent(path)};
    if (fileSize) lines << DiskFormat::bytes(*fileSize);
    if (!note.isEmpty()) lines << note;
    for (int i = 0; i < lines.size(); ++i) {
        auto* label = new QLabel(view);
        label->setTextFormat(Qt::PlainText);
        label->setText(lines[i]);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(AppFonts::font(i == 0 ? 15 : 12, i == 0 ? QFont::Bold : QFont::Normal, language));
        QPalette ink = label->palette();
        ink.setColor(QPalette::WindowText, i == 0 ? palette.inkPrimary() : palette.inkSecondary());
        label->setPalette(ink);
        column->addWidget(label);
    }
    column->addStretch(1);
    view->setAutoFillBackground(true);
    QPalette fill = view->palette();
    fill.setColor(QPalette::Window, palette.inspectorTint());
    view->setPalette(fill);
    return view;
}

void QuickLookPreviewWindow::closeEvent(QCloseEvent* event) {
    shownURL_.reset();
    loading_ = false;
    clearContent();
    QWidget::closeEvent(event);
    if (host_.quickLookURL()) host_.setQuickLookURL(std::nullopt);
}

void QuickLookPreviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
