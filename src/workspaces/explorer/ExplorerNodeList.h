#pragma once

#include <QSet>
#include <QAbstractListModel>
#include <QListView>
#include <QStyledItemDelegate>
#include <optional>

#include "appearance/Palette.h"
#include "explorer/values/ExplorerNode.h"
#include "language/AppLanguage.h"

// The entries of one folder listing as a list model: one row per entry, in the listing's order.
class ExplorerNodeListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Replaces the entries; nothing happens when they are the same.
    void setNodes(const QList<ExplorerNode>& nodes);
    const QList<ExplorerNode>& nodes() const { return nodes_; }
    const ExplorerNode& node(int row) const { return nodes_.at(row); }

    // The name of the row's button the keyboard has ringed, which the row's accessible name then ends
    // with; an empty `button` or a row of -1 names none.
    void setRingedButton(int row, const QString& button);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QList<ExplorerNode> nodes_;
    int ringedRow_ = -1;
    QString ringedButton_;
};

// How the rows look and which of them offer the Trash button.
struct ExplorerRowLook {
    AppLanguage language = AppLanguage::en;
    Palette palette;
    QString homePath;
    QString trashRoot;
    QStringList userFolders;  // never offered for removal either (see ExplorerViewLogic::offersTrash)
    // Entries the purge would refuse.
    QSet<QUrl> refused;
    // False: the user may not move anything out of the listed folder, so no row offers the Trash.
    bool entriesMovable = true;
};

// Where the parts of one painted row lie in its cell.
struct ExplorerRowGeometry {
    QRectF body;     // the glass card
    QRectF icon;
    QRectF name;     // the name's line, before the badge
    QRectF badge;    // empty for files
    QRectF track;    // the share bar's track
    QRectF share;
    QRectF size;
    QString sizeText;  // what the size says
    QRectF reveal;
    QRectF trash;    // empty when the entry offers no Trash button
};

// The part of a row the keyboard has ringed: the row itself or one of its two buttons.
enum class ExplorerRowPart { row, reveal, trash };

// Paints the entry rows: glass card, icon, name with the folder badge, share bar, share, size and the
// two round buttons. One row is a fixed height, so the list can hold any number of entries.
class ExplorerNodeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit ExplorerNodeDelegate(QObject* parent = nullptr);

    void setLook(const ExplorerRowLook& look) { look_ = look; }
    const ExplorerRowLook& look() const { return look_; }
    // The layout of `node`'s row in a cell.
    ExplorerRowGeometry geometry(const QRect& cell, const ExplorerNode& node) const;
    // Whether `node`'s row shows the Trash button: the entry may be offered and the purge would not refuse it.
    bool offersTrashButton(const ExplorerNode& node) const;

    static constexpr int kCellHeight = 58;  // a 48-point card and the 10 points between two cards

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    ExplorerRowLook look_;
};

// The folder listing: painted rows in a scrolling list. A press on a row's reveal or Trash button asks
// for that action only; anywhere else on the row taps it. The keyboard reaches the same: Up and Down
// move the ringed row, Right and Left move the ring onto the row's reveal and Trash buttons and back,
// Return or Enter presses what is ringed (a row is tapped), Space presses a ringed button or previews a
// ringed file, and Backspace or Alt+Up asks for the folder above. A folder without rows shows the ring
// where its first row would be.
class ExplorerNodeList : public QListView {
    Q_OBJECT
public:
    explicit ExplorerNodeList(QWidget* parent = nullptr);

    ExplorerNodeListModel* nodeModel() const { return model_; }
    ExplorerNodeDelegate* rowDelegate() const { return delegate_; }
    void setLook(const ExplorerRowLook& look);

    enum class Hit { none, row, reveal, trash };
    // What a click at `point` (viewport coordinates) would do, and on which row.
    Hit hitAt(const QPoint& point, int* row = nullptr) const;
    // Scrolls to the nearest place where the top row shows whole, the current row kept in view.
    void showWholeRows();
    // The part of the current row the keyboard has ringed.
    ExplorerRowPart ringedPart() const { return part_; }

signals:
    void rowTapped(const ExplorerNode& node);
    void previewRequested(const ExplorerNode& node);
    void revealRequested(const ExplorerNode& node);
    void trashRequested(const ExplorerNode& node);
    void upRequested();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The parts of `row` in the order Right visits them.
    QList<ExplorerRowPart> partsOf(int row) const;
    // The part of a row a click on `hit` presses; none off the rows.
    static std::optional<ExplorerRowPart> partOf(Hit hit);
    void setPart(ExplorerRowPart part);
    // Tells the delegate and the model where the ring is now, and repaints.
    void showRing();
    void press(const ExplorerNode& node, ExplorerRowPart part);

    ExplorerNodeListModel* model_;
    ExplorerNodeDelegate* delegate_;
    int pressedRow_ = -1;
    Hit pressedHit_ = Hit::none;
    ExplorerRowPart part_ = ExplorerRowPart::row;
};
