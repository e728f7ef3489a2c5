#pragma once

#include <QColor>
#include <QUrl>
#include <QWidget>

class ElidedLabel;
class QLabel;
class QToolButton;
class CapsuleButton;
class WorkspaceHost;

// The path as the inspector shows it: the home folder itself is "~", a path inside it "~/..."; every
// other path, also one that merely contains the home path or starts with a longer name, is unchanged.
QString displayPathWithTilde(const QString& path, const QString& home);

// Where an item lies: a folder symbol in the caller's tint, the path (monospaced, shortened by
// shortenedPath where it does not fit),
// the preview eye and the button that reveals it in the file manager.
class InspectorPathRow : public QWidget {
    Q_OBJECT
public:
    InspectorPathRow(WorkspaceHost& host, const QUrl& url, const QColor& tint, QWidget* parent = nullptr);

    QString displayPath() const;
    QString shownPath() const;
    QToolButton* quickLookButton() const { return eye_; }
    CapsuleButton* finderButton() const { return finder_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();

    WorkspaceHost& host_;
    QUrl url_;
    QColor tint_;
    QLabel* folder_;
    ElidedLabel* path_;
    QToolButton* eye_;
    CapsuleButton* finder_;
};
