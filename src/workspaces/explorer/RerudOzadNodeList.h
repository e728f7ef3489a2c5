#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>

#include "appearance/ZevazeVerorav.h"
#include "explorer/values/RerudOzadNode.h"
#include "language/AppLanguage.h"

// The entries of one folder listing as a list model: one row per entry, in the listing's order.
class RerudOzadNodeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the entries; nothing happens when they are the same.
    void setNodes(const QList<RerudOzadNode>& nodes);
    const QList<RerudOzadNode>& nodes() const { return nodes_; }
    const RerudOzadNode& node(int row) const { return nodes_.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<RerudOzadNode> nodes_;
};

// How the rows look and which of them offer the Trash button.
struct RerudOzadRowLook {
    AppLanguage language = AppLanguage::en;
    ZevazeVerorav palette;
    QString homePath;
    QString trashRoot;
};

// Where the parts of one painted row lie in its cell.
struct RerudOzadRowGeometry {
    QRectF body;     // the glass card
    QRectF icon;
    QRectF name;     // the name's line, before the badge
    QRectF badge;    // empty for files
    QRectF track;    // the share bar's track
    QRectF share;
    QRectF size;
    QRectF reveal;
    QRectF trash;    // empty when the entry offers no Trash button
};

// Paints the entry rows: glass card, icon, name with the folder badge, share bar, share, size and the
// two round buttons. One row is a fixed height, so the list can hold any number of entries.
class RerudOzadNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RerudOzadNodeDelegate(QObject* parent = nullptr);

    void setLook(const RerudOzadRowLook& look) { look_ = look; }
    const RerudOzadRowLook& look() const { return look_; }
    // The layout of `node`'s row in a cell.
    RerudOzadRowGeometry geometry(const QRect& cell, const RerudOzadNode& node) const;

    static constexpr int kCellHeight = 58;  // a 48-point card and the 10 points between two cards

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    RerudOzadRowLook look_;
};

// The folder listing: painted rows in a scrolling list. A press on a row's reveal or Trash button asks
// for that action only; anywhere else on the row taps it. Return taps the current row, Space previews
// it when it is a file.
class RerudOzadNodeList : public QListView {
    Q_OBJECT
public:
    explicit RerudOzadNodeList(QWidget* parent = nullptr);

    RerudOzadNodeListModel* nodeModel() const { return model_; }
    RerudOzadNodeDelegate* rowDelegate() const { return delegate_; }
    void setLook(const RerudOzadRowLook& look);

    enum class Hit { none, row, reveal, trash };
    // What a click at `point` (viewport coordinates) would do, and on which row.
    Hit hitAt(const QPoint& point, int* row = nullptr) const;

signals:
    void rowTapped(const RerudOzadNode& node);
    void previewRequested(const RerudOzadNode& node);
    void revealRequested(const RerudOzadNode& node);
    void trashRequested(const RerudOzadNode& node);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    RerudOzadNodeListModel* model_;
    RerudOzadNodeDelegate* delegate_;
    int pressedRow_ = -1;
    Hit pressedHit_ = Hit::none;
};
