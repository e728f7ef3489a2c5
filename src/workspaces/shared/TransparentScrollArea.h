#pragma once

#include <QScrollArea>
#include <QVBoxLayout>

// A frameless scroll area that lets the window's backdrop show through, with its content resized to
// its width.
QScrollArea* transparentScrollArea(QWidget* content, QWidget* parent);

// A workspace's scrolling list: a transparent scroll area (with the given vertical bar) around a content
// widget whose column has the workspaces' 18 px margins and 10 px spacing. The area takes no focus: the
// list in it does.
struct ScrollColumn {
    QScrollArea* area = nullptr;
    QWidget* content = nullptr;
    QVBoxLayout* column = nullptr;
};
ScrollColumn workspaceScrollColumn(QWidget* parent, Qt::ScrollBarPolicy verticalBar);
