#pragma once

#include <QCache>
#include <QListView>
#include <QStyledItemDelegate>

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

class EasedValue;
class QScrollArea;
class WorkspaceRowModel;

// Paints the rows of one workspace list: each row a glass card (its accent marks the inspected entry,
// the pointer lifts it, the keyboard's focus rings it) with a checkbox and the content the kind of
// entry draws. Every row of a list has the same height, so a list holds any number of entries.
class WorkspaceRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kSpacing = 10;  // between two cards

    // A new language or appearance lays every row out again.
    void setLook(AppLanguage language, const Palette& palette);
    AppLanguage language() const { return language_; }
    const Palette& palette() const { return palette_; }

    // The accent of the cards (the inspected row's wash).
    QColor accentColour() const { return accent(); }
    // The height of a card, its shadow room included.
    int cardHeight() const { return cardHeight_; }
    // Measures the cards again on the list's first entry: as in a column of equal rows, every row takes
    // the height the first one asks for (a sample entry's while the list is empty).
    void remeasure(const QModelIndex& first) { cardHeight_ = measureCard(first); }
    // Where the row's checkbox lies in `cell` (the same place in every row).
    QRectF checkBoxRect(const QRect& cell) const;
    // Whether the rows show icons from the icon cache, and the path of `index`'s icon.
    virtual bool showsIcons() const { return false; }
    virtual QString iconPath(const QModelIndex&) const { return {}; }
    // Asks for what `index`'s row will paint and that arrives later, before it is painted: in rows that
    // show icons, the cache starts drawing the row's icon now and announces it when it is ready.
    virtual void prepare(const QModelIndex& index) const;
    // The whole text of a text that is cut short at `point` in `cell`, else nothing.
    virtual QString cutTextAt(const QRect& cell, const QModelIndex& index, const QPoint& point) const;

    // What the rows measured and shaped for painting is kept until their entries change (`first` to
    // `last`), or the list does (all of them).
    void forgetRows(int first, int last);
    void forgetAllRows();

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    virtual QColor accent() const = 0;
    virtual qreal cornerRadius() const { return 16; }
    // The card's inner margin above and below the row's content.
    virtual qreal marginY() const { return 11; }
    // Paints everything but the card and the checkbox into the card's `body`.
    virtual void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const = 0;
    // The card height `first`'s row asks for (`first` is invalid for an empty list).
    virtual int measureCard(const QModelIndex& first) const = 0;
    // Called when the language or the appearance changed (fonts follow the language).
    virtual void lookChanged() {}

    // What one row paints, laid out in a card body of one size; each kind of row adds its parts.
    struct LaidRow {
        virtual ~LaidRow() = default;
        QSizeF body;
    };
    // `row`'s parts for a card body of `body`'s size: those kept, or those `layOut()` makes (a `Laid`).
    // The reference holds until the next row is laid out.
    template <typename Laid, typename LayOut>
    const Laid& laidRow(int row, const QSizeF& body, LayOut layOut) const {
        if (const LaidRow* kept = laidRows_.object(row); kept && kept->body == body) return static_cast<const Laid&>(*kept);
        auto* laid = new Laid(layOut());
        laid->body = body;
        laidRows_.insert(row, laid);
        return *laid;
    }

private:
    int cardHeight_ = 0;
    AppLanguage language_ = AppLanguage::en;
    Palette palette_;
    // A few screens of rows: enough for the rows in view and those the pointer or the keyboard visits.
    mutable QCache<int, LaidRow> laidRows_{256};
};

// A workspace list inside the workspace's scroll area: as tall as all its rows, it scrolls with the
// area and paints only the rows in view. A press on a row's checkbox asks for a toggle, anywhere else
// on the card taps the row, a right-click asks for the row's menu. Tab reaches the list (a click does
// not take the focus); the arrow keys move the ringed row, Return or Enter taps it, Ctrl+Space ticks it
// (Space stays the preview key).
class WorkspaceRowList : public QListView {
    Q_OBJECT
public:
    WorkspaceRowList(QScrollArea* area, WorkspaceRowModel* model, WorkspaceRowDelegate* delegate,
                     QWidget* parent = nullptr);

    WorkspaceRowModel* rowModel() const { return model_; }
    WorkspaceRowDelegate* rowDelegate() const { return delegate_; }
    void setLook(AppLanguage language, const Palette& palette);

    int count() const;
    // The card of `row` with its shadow room, and its checkbox, in the list's coordinates.
    QRect rowRect(int row) const;
    QRect checkBoxRect(int row) const;
    // The row under the pointer, or -1.
    int hoveredRow() const { return hoveredRow_; }
    // How far `row` is on its way to the hovered look (0 to 1): it eases in under the pointer and out
    // after it, as a single card does.
    qreal hoverAmount(int row) const;
    bool hoversCheckBox() const { return hoversCheckBox_; }
    // Whether the keyboard brought the focus here, so the current row shows the focus ring.
    bool showsFocusRing() const;

    QSize sizeHint() const override;
    // Scrolls the workspace's area so that the row shows.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void rowTapped(int row);
    void checkBoxClicked(int row);
    void menuRequested(int row, const QPoint& globalPosition);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;

private:
    enum class Hit { none, row, checkBox };
    Hit hitAt(const QPoint& point, int* row) const;
    int stride() const;
    // The row's cell, its card and the gap below it.
    QRect cellRect(int row) const;
    // The row whose card is under `point`, or -1 (a gap or past the end).
    int cardAt(const QPoint& point) const;
    void remeasure();
    void fitHeight();
    void prepareRowsNearView();
    void setHovered(int row, bool onCheckBox);
    void updateRow(int row);
    // Repaints the rows in view whose icon is the one at `path`.
    void updateRowsShowing(const QString& path);

    QScrollArea* area_;
    WorkspaceRowModel* model_;
    WorkspaceRowDelegate* delegate_;
    int hoveredRow_ = -1;
    int leavingRow_ = -1;
    EasedValue* entering_;
    EasedValue* leaving_;
    bool hoversCheckBox_ = false;
    bool lookSet_ = false;
    int pressedRow_ = -1;
    Hit pressedHit_ = Hit::none;
};
