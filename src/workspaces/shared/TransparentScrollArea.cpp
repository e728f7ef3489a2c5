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
