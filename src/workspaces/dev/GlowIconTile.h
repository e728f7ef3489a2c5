#pragma once

#include <QColor>
#include <QWidget>

// The 42 x 42 rounded tile behind a row's symbol: a glow colour at low opacity, the symbol on it.
class GlowIconTile : public QWidget {
    Q_OBJECT
public:
    GlowIconTile(const QString& symbol, const QColor& glow, const QColor& symbolColour, QWidget* parent = nullptr);

    QColor glow() const { return glow_; }
    QString symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    QColor glow_;
    QColor symbolColour_;
};
