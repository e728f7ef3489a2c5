#pragma once

#include <QColor>
#include <QWidget>

// A plain area filled with one colour (it may be translucent over the backdrop): the side columns and
// the hairline rules of the shell.
class FilledPanel : public QWidget {
    Q_OBJECT

public:
    explicit FilledPanel(QWidget* parent = nullptr) : QWidget(parent) {}
    void setFill(const QColor& fill);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::transparent;
};
