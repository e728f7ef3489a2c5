#include "WindowShots.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace WindowGallery {

void need(bool holds, const QString& what) {
    if (!holds) throw ShotFailed(what.toStdString());
}

QImage composed(QWidget& window) {
    QCoreApplication::processEvents();
    QImage image = window.grab().toImage();
    QPainter painter(&image);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible() || top->window() != top) continue;
        const QPoint at = top->mapToGlobal(QPoint()) - window.mapToGlobal(QPoint());
        const bool inside = QRect(QPoint(), window.size()).intersects(QRect(at, top->size()));
        if (qobject_cast<QMessageBox*>(top)) {
            // A window-modal question stands in the middle of its window.
            painter.drawPixmap((window.width() - top->width()) / 2, (window.height() - top->height()) / 3, top->grab());
        } else if (inside) {
            painter.drawPixmap(at, top->grab());
        }
    }
    return image;
}

void save(const QImage& image, const QString& dir, const QString& name) {
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    need(!image.isNull(), QStringLiteral("nothing was drawn for ") + path);
    need(image.save(path, "PNG"), QStringLiteral("cannot write ") + path);
    std::printf("%s\n", qPrintable(path));
    std::fflush(stdout);
}

}  // namespace WindowGallery
