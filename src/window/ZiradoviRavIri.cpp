#include "window/ZiradoviRavIri.h"

#include <QAction>
#include <QCoreApplication>

#include "window/MacMainView.h"

ZiradoviRavIri::ZiradoviRavIri() {
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrale"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrale"));
}

MacMainView* ZiradoviRavIri::openWindow() {
    auto* window = new MacMainView();
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* newWindow = new QAction(window);
    newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newWindow, &QAction::triggered, this, [this] { openWindow(); });
    window->addAction(newWindow);
    window->show();
    return window;
}
