#include "appearance/SymbolIcon.h"

#include <QCache>

#include <QFontDatabase>
#include <QLoggingCategory>
#include <QMutex>
#include <QPixmap>
#include <QSet>
#include <cmath>

#include "appearance/SymbolTable.h"

Q_LOGGING_CATEGORY(symbolLog, "kestrale.symbols")

namespace {

// The family name of the built-in symbol font, registered on first use.
QString symbolFamily() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/kestrale/fonts/MaterialIcons-Regular.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (families.isEmpty()) {
            qCWarning(symbolLog) << "the built-in symbol font could not be loaded; symbols show as boxes";
            return QStringLiteral("Material Icons");
        }
        return families.first();
    }();
    return family;
}

void noteUnknown(const QString& name) {
    static QMutex mutex;
    static QSet<QString> logged;
    QMutexLocker lock(&mutex);
    if (logged.contains(name)) return;
    logged.insert(name);
    qCWarning(symbolLog) << "no glyph for the symbol" << name << "- a placeholder is drawn";
}

}  // namespace

QFont SymbolIcon::font(qreal size) {
    QFont f(symbolFamily());
    f.setStyleStrategy(QFont::NoFontMerging);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(extent(size)))));
    return f;
}

qreal SymbolIcon::extent(qreal size) { return size * 1.25; }

QString SymbolIcon::glyphText(const QString& name) {
    const std::optional<char16_t> glyph = symbolGlyph(name);
    if (!glyph) noteUnknown(name);
    return QString(QChar(glyph.value_or(fallbackSymbolGlyph)));
}

void SymbolIcon::paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour, qreal size) {
    painter.save();
    painter.setFont(font(size));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, glyphText(name));
    painter.restore();
}

QIcon SymbolIcon::icon(const QString& name, const QColor& colour, qreal size) {
    // Views ask again on every refresh with the same few names, colours and sizes: each icon is drawn
    // once (pixmaps live on the GUI thread only, so this cache is only used there).
    static QCache<QString, QIcon> drawn(512);
    const QString key = QStringLiteral("%1/%2/%3").arg(name).arg(colour.rgba()).arg(std::lround(size * 64));
    if (const QIcon* cached = drawn.object(key)) return *cached;
    QIcon result;
    const int side = static_cast<int>(std::ceil(extent(size)));
    for (qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        paint(painter, QRectF(0, 0, side, side), name, colour, size);
        painter.end();
        result.addPixmap(pixmap);
    }
    drawn.insert(key, new QIcon(result));
    return result;
}
