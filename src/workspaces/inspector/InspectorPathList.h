#pragma once

#include <QAbstractListModel>
#include <QCache>
#include <QColor>
#include <QIcon>
#include <QListView>
#include <QStyledItemDelegate>
#include <QUrl>

#include "appearance/Palette.h"
#include "appearance/TextLine.h"
#include "language/AppLanguage.h"

class QScrollArea;

// One place an inspector lists: its location, the tint of its folder symbol, and an optional note shown
// under its row (a cache offered on a card says which card and how much).
struct InspectorPath {
    QUrl url;
    QColor tint;
    QString note;

    bool operator==(const InspectorPath&) const = default;
};

// Places listed one after another with one tint and one note (none: empty). The locations are the
// item's own list, shared rather than copied, so a run of thousands of places costs nothing to hand over.
struct InspectorPathRun {
    QList<QUrl> urls;
    QColor tint;
    QString note;
};

// The part of a path row the pointer or the keyboard is on: its preview eye or its file-manager button.
enum class InspectorPathPart { none, preview, reveal };

// The places of one inspector as a list model, in the order given. A row's place and its shown path
// ("~/..." for a place in the home) are made only when the row is asked for, so a list of many places
// costs nothing to set, whatever their number.
class InspectorPathModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setRuns(const QList<InspectorPathRun>& runs, const QString& homePath);
    const QList<InspectorPathRun>& runs() const { return runs_; }
    // Where run `index` starts among the rows; runs().size() gives the row count.
    int runStart(int index) const { return starts_.at(index); }
    InspectorPath path(int row) const;
    // The path as the row shows it.
    QString displayPath(int row) const;

    // The name of the button the keyboard has ringed on `row`, which the row's accessible name then ends
    // with; an empty `button` or a row of -1 names none.
    void setRingedButton(int row, const QString& button);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    // The run that holds `row` (a valid row).
    int runOf(int row) const;

    QList<InspectorPathRun> runs_;
    QList<int> starts_{0};  // per run where it starts, then the row count
    QString homePath_;
    int ringedRow_ = -1;
    QString ringedButton_;
};

// Where the pieces of one path row lie in its cell: the row itself (a rounded surface), its folder
// symbol, the path, the preview eye, the file-manager button and, under the row, its note.
struct InspectorPathGeometry {
    QRectF row;
    QRectF folder;
    QRectF path;
    QRectF eye;
    QRectF reveal;
    QRectF note;  // empty without a note
};

// Paints a path row as the inspectors' path rows look: the folder symbol in the place's tint, the path
// in the fixed-width face shortened where it does not fit (shortenedPath), the eye and the file-manager button, on a faint rounded
// surface; then the note, wrapped, under it.
class InspectorPathDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    static constexpr int kSpacing = 12;  // between two blocks of the inspector's column

    // Measures the row for `language` and the style of `widget`.
    void setLook(AppLanguage language, const Palette& palette, const QWidget* widget);
    AppLanguage language() const { return language_; }
    const Palette& palette() const { return palette_; }
    // The height of a row without its note.
    int rowHeight() const { return rowHeight_; }
    // The height `note` wraps to at `width` (0 for none).
    int noteHeight(const QString& note, int width) const;
    InspectorPathGeometry geometry(const QRect& cell, const InspectorPath& path) const;
    // The path `row` shows in `width`: shortened (shortenedPath) when it does not fit.
    QString shownPath(int row, const QString& path, qreal width) const;
    // What was kept of the rows is forgotten (a new list or a new look).
    void forgetRows() { shownPaths_.clear(); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    struct ShownPath {
        qreal width = -1;
        TextLine line;
    };
    const ShownPath& laidPath(int row, const QString& path, qreal width) const;

    AppLanguage language_ = AppLanguage::en;
    Palette palette_;
    QFont pathFont_;
    QFont revealFont_;
    QFont noteFont_;
    QString revealText_;
    QIcon eyeIcon_;
    QSize eyeIconSize_;
    QSizeF eyeSize_;
    QSizeF revealSize_;
    qreal revealTextWidth_ = 0;
    qreal folderExtent_ = 0;
    int rowHeight_ = 0;
    // The paths of the rows painted lately, shaped for their width.
    mutable QCache<int, ShownPath> shownPaths_{256};
};

// The places of an inspector in one list, however many there are: every row is painted, none is a widget
// of its own. The list is as tall as its rows and scrolls with the inspector's scroll area, painting only
// the rows in view. A click on a row's eye previews the place, on its file-manager button reveals it.
// Tab reaches the list; Up and Down move the ringed row, Left and Right move the ring between its eye and
// its button, Return, Enter or Space presses what is ringed.
class InspectorPathList : public QListView {
    Q_OBJECT
public:
    InspectorPathList(AppLanguage language, const Palette& palette, QWidget* parent = nullptr);

    void setRuns(const QList<InspectorPathRun>& runs, const QString& homePath);
    InspectorPathModel* pathModel() const { return model_; }
    int count() const { return model_->rowCount(); }
    QString displayPath(int row) const { return model_->displayPath(row); }
    // The path as painted at the list's width, with its ellipsis.
    QString shownPath(int row) const;

    // The row's surface, its eye and its button, in the viewport's coordinates.
    QRect rowRect(int row) const;
    QRect previewRect(int row) const;
    QRect revealRect(int row) const;
    // The part under `point` (viewport coordinates), and its row.
    InspectorPathPart partAt(const QPoint& point, int* row = nullptr) const;
    // The part of the current row the keyboard has ringed.
    InspectorPathPart ringedPart() const { return ringed_; }
    int hoveredRow() const { return hoveredRow_; }
    InspectorPathPart hoveredPart() const { return hoveredPart_; }
    bool isPressed(int row, InspectorPathPart part) const { return pressedRow_ == row && pressedPart_ == part && pressedOn_; }
    bool showsFocusRing() const;

    QRect visualRect(const QModelIndex& index) const override;
    // The rows are placed by layOutRows(), without the list view's own layout, which visits every row.
    void doItemsLayout() override;
    QModelIndex indexAt(const QPoint& point) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QSize sizeHint() const override;

signals:
    void previewRequested(const QUrl& url);
    void revealRequested(const QUrl& url);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool viewportEvent(QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // The row whose cell holds `y`, or -1.
    int rowAtY(int y) const;
    QRect cellRect(int row) const;
    // Where each run's rows start and how tall they are, measured again for the list's width.
    void layOutRows();
    // Where `row`'s cell starts (a valid row, rows laid out).
    int topOf(int row) const;
    QScrollArea* enclosingScrollArea() const;
    void setHovered(int row, InspectorPathPart part);
    void updateRow(int row);
    void setRinged(InspectorPathPart part);
    void press(int row, InspectorPathPart part);

    InspectorPathModel* model_;
    InspectorPathDelegate* delegate_;
    // Per run where its first cell starts and how tall each of its cells is, then where the last one ends.
    struct LaidRun {
        int top = 0;
        int stride = 0;
    };
    QList<LaidRun> laidRuns_;
    int laidWidth_ = -1;
    bool hasNotes_ = false;
    int hoveredRow_ = -1;
    InspectorPathPart hoveredPart_ = InspectorPathPart::none;
    int pressedRow_ = -1;
    InspectorPathPart pressedPart_ = InspectorPathPart::none;
    bool pressedOn_ = false;  // the pointer is still over what it pressed
    InspectorPathPart ringed_ = InspectorPathPart::preview;
};
