#include "window/KestraleApplication.h"

#include <QAction>
#include <QApplication>

#include "appearance/ApplicationIcon.h"
#include "language/AppSettings.h"
#include "language/QtTranslations.h"
#include "window/MainView.h"
#include "window/NewWindowPlacement.h"

KestraleApplication::KestraleApplication() {
    QCoreApplication::setOrganizationName(QStringLiteral("Kestrale"));
    QCoreApplication::setApplicationName(QStringLiteral("Kestrale"));
    // The desktop matches the windows to the installed desktop entry by this name (the Wayland app id),
    // and shows the same icon for both.
    QGuiApplication::setDesktopFileName(ApplicationIcon::desktopId());
    QApplication::setWindowIcon(ApplicationIcon::icon());
    // Qt's own dialogs speak the window's language, and follow it when it changes.
    new QtTranslations(AppSettings::shared(), QtTranslations::defaultFolder(), this);
}

MainView* KestraleApplication::openWindow(QWidget* from) {
    auto* window = new MainView();
    window->setAttribute(Qt::WA_DeleteOnClose);
    auto* newWindow = new QAction(window);
    newWindow->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newWindow, &QAction::triggered, this, [this, window] { openWindow(window); });
    window->addAction(newWindow);
    if (from) placeNewWindowBeside(*window, *from);
    window->show();
    return window;
}
