#include "GalleryWidgets.h"

#include <QCoreApplication>
#include <QEnterEvent>

#include "appearance/AppFonts.h"

QLabel* galleryLabel(const QString& text, qreal size, QFont::Weight weight, const QColor& colour,
                     AppLanguage language, bool wrap) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppFonts::font(size, weight, language));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setWordWrap(wrap);
    return label;
}

void hoverOver(QWidget* widget) {
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QCoreApplication::sendEvent(widget, &enter);
}
