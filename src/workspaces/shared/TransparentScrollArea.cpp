#include "workspaces/shared/TransparentScrollArea.h"

QScrollArea* transparentScrollArea(QWidget* content, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    area->setWidget(content);
    // setWidget() turns the content's own fill on; the backdrop shows through instead.
    content->setAutoFillBackground(false);
    return area;
}

ScrollColumn workspaceScrollColumn(QWidget* parent, Qt::ScrollBarPolicy verticalBar) {
    ScrollColumn list;
    list.content = new QWidget;
    list.area = transparentScrollArea(list.content, parent);
    list.area->setVerticalScrollBarPolicy(verticalBar);
    // The rows' list moves the keyboard through them and scrolls the area after it; the area itself is no
    // stop of the Tab key (it would take the focus without showing it anywhere).
    list.area->setFocusPolicy(Qt::NoFocus);
    list.column = new QVBoxLayout(list.content);
    list.column->setContentsMargins(18, 18, 18, 18);
    list.column->setSpacing(10);
    return list;
}
