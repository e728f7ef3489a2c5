#include "appearance/SymbolIcon.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QHash>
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
    // The same symbol in the same colour and size is drawn once and shared: an inspector of thousands
    // of rows shows the same few icons on every row, and each drawing holds two pixmaps.
    static QHash<QString, QIcon> drawn;
    // Gone with the application, before the pixmaps' window system is.
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] { drawn.clear(); });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    const QString key = name + QLatin1Char('|') + QString::number(colour.rgba(), 16) + QLatin1Char('|') +
                        QString::number(size);
    if (const auto found = drawn.constFind(key); found != drawn.constEnd()) return *found;
    constexpr qsizetype kMaxShared = 512;
    if (drawn.size() >= kMaxShared) drawn.clear();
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
    drawn.insert(key, result);
    return result;
}
