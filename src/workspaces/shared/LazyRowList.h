#pragma once

#include <QHash>
#include <QWidget>
#include <functional>

class QScrollArea;

// A column of equal-height rows inside a scroll area that builds only the rows in and near the visible
// part of the area, so a list of thousands of entries costs as much as one screen of rows. Rows out of
// reach are destroyed; scrolling back builds them again from the list.
class LazyRowList : public QWidget {
    Q_OBJECT
public:
    // Builds the row for entry `index`, parented to the list.
    using Factory = std::function<QWidget*(int index)>;

    LazyRowList(QScrollArea* area, QWidget* parent = nullptr);

    // Replaces every row: `count` entries, `spacing` pixels apart. The first row fixes the row height.
    void setRows(int count, int spacing, Factory factory);
    int count() const { return count_; }
    int rowHeight() const { return rowHeight_; }
    // The row of entry `index` when it is built now, else none.
    QWidget* builtRow(int index) const { return rows_.value(index, nullptr); }
    int builtRowCount() const { return int(rows_.size()); }
    // Builds the rows that the area shows now.
    void refreshVisibleRows();

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* build(int index);
    void place(int index, QWidget* row);

    QScrollArea* area_;
    Factory factory_;
    int count_ = 0;
    int spacing_ = 0;
    int rowHeight_ = 0;
    QHash<int, QWidget*> rows_;
};
