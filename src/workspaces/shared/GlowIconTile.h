#pragma once

#include <QBrush>
#include <QColor>
#include <QWidget>

// The rounded tile behind a row's symbol (42 x 42 unless given): a glow colour at low opacity, the
// symbol on it.
class GlowIconTile : public QWidget {
    Q_OBJECT
public:
    GlowIconTile(const QString& symbol, const QColor& glow, const QColor& symbolColour, QWidget* parent = nullptr,
                 int side = 42);

    // Paints the tile with `fill` in place of the plain glow; a gradient in object coordinates spans the tile.
    void setFill(const QBrush& fill);

    QColor glow() const { return glow_; }
    QString symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString symbol_;
    QColor glow_;
    QColor symbolColour_;
    QBrush fill_;
};
