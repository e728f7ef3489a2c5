#pragma once

#include <QImage>
#include <QWidget>

// One still picture of a video, fitted (aspect kept) on black: what the inline player shows while it
// does not play. Painted by us, so it shows wherever the widget does.
class VideoPoster : public QWidget {
    Q_OBJECT
public:
    explicit VideoPoster(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
