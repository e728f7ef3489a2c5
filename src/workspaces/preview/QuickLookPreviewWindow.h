#pragma once

#include <QUrl>
#include <QWidget>
#include <memory>
#include <optional>

#include "language/AppLanguage.h"
#include "workspaces/player/InlineMediaPlayer.h"
#include "workspaces/preview/QuickLookPreviewContent.h"
#include "workspaces/preview/QuickLookPreviewKind.h"

class WorkspaceHost;
class QStackedLayout;
class QPlainTextEdit;
class InlineVideoView;

// The preview of one file, in a window of its own that opens over the main window: a picture, the head
// of a text, the first pages of a PDF, a player for audio and video, or else the file's icon with its
// name and size. It follows the window's preview target: shown while there is one, switched when it
// changes, hidden when it is cleared; closing it (or Space, or Escape) clears the target. The file is
// read and decoded on a worker (see QuickLookPreviewContent); until it arrives the window shows the
// file's icon and name.
class QuickLookPreviewWindow : public QWidget {
    Q_OBJECT
public:
    QuickLookPreviewWindow(WorkspaceHost& host, QWidget* mainWindow,
                           InlineMediaPlayerFactory makePlayer = makeQtInlineMediaPlayer);
    ~QuickLookPreviewWindow() override;

    std::optional<QUrl> shownURL() const { return shownURL_; }
    // How the shown file is shown; the icon while its content is still being read.
    QuickLookPreviewKind kind() const { return kind_; }
    // The shown file's content is still being read.
    bool isLoading() const { return loading_; }
    // The text on screen for a text file.
    QString shownText() const;
    // How many PDF pages are on screen.
    int shownPageCount() const { return pageCount_; }
    // What the window says of a file it cannot show as itself (a film that does not play here); empty
    // otherwise.
    QString shownNote() const { return note_; }
    static QString unplayableNote(AppLanguage language);

    // At most this many PDF pages are drawn.
    static constexpr int kMaxPdfPages = QuickLookPreviewContent::kMaxPdfPages;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void follow();
    // Over the main window, centred on it, whole on its screen.
    void placeOverMainWindow();
    void load(const QUrl& url);
    // Shows what the worker read for the shown file.
    void present(QuickLookPreviewContent content);
    void setContent(QWidget* content);
    void clearContent();
    QWidget* pictureView(const QImage& picture);
    QWidget* textView(const QString& text);
    QWidget* pdfView(const QList<QImage>& pages);
    QWidget* mediaView(const QUrl& url, std::optional<qint64> fileSize);
    QWidget* iconView(const QString& path, std::optional<qint64> fileSize, const QString& note = QString());

    WorkspaceHost& host_;
    InlineMediaPlayerFactory makePlayer_;
    std::optional<QUrl> shownURL_;
    QuickLookPreviewKind kind_ = QuickLookPreviewKind::icon;
    QStackedLayout* stack_ = nullptr;
    QWidget* content_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    int pageCount_ = 0;
    QString note_;
    bool loading_ = false;
    // Tells the answer for the file shown now from one for a file shown before it.
    quint64 loadGeneration_ = 0;
    std::unique_ptr<InlineMediaPlayer> player_;
    InlineVideoView* playerView_ = nullptr;
};
