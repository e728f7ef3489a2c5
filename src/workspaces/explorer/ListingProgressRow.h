#pragma once

#include <QWidget>

// The row that stands in the listing's place while a folder is being listed. When the list had the
// keyboard's focus it keeps that focus meanwhile (it is no Tab stop of its own) and shows the ring the
// list showed, so that the keyboard's place survives the wait and returns to the list with the new rows.
// Meanwhile it is the list's focus proxy: focus given back to the hidden list (after an overlay) lands here.
class ListingProgressRow : public QWidget {
    Q_OBJECT
public:
    explicit ListingProgressRow(QWidget* parent = nullptr);

    // Takes the focus from `from` (which has it), with the ring when `from` showed one.
    void holdFocusFrom(QWidget& from);
    // Hands the focus it holds to `to`, with the ring when it showed one; nothing when it holds none.
    void handFocusTo(QWidget& to);
    // Where the ring stands inside the row: on the place of the first row of the list it stands in for.
    void setRingMargins(const QMargins& margins);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Keys meant for the rows that have not arrived yet do nothing (they would scroll or act elsewhere).
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QMargins ringMargins_{18, 5, 18, 5};
};
