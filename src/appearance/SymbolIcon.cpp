#include "appearance/SymbolIcon.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QPixmap>
#include <QRawFont>
#include <QSet>
#include <cmath>

#include "appearance/SymbolTable.h"

Q_LOGGING_CATEGORY(symbolLog, "kestrale.symbols")

namespace {

// The built-in symbol font at `pixelSize`. Every size is made from the first one, sharing its opened
// face. An invalid font (the resource missing) draws nothing; that is logged once.
QRawFont symbolFont(int pixelSize) {
    static QHash<int, QRawFont> fonts;
    static QRawFont first;
    // Gone with the application, before the font engines' own data is.
    static const bool clearedAtExit = [] {
        qAddPostRoutine([] {
            fonts.clear();
            first = QRawFont();
        });
        return true;
    }();
    Q_UNUSED(clearedAtExit);
    if (const auto found = fonts.constFind(pixelSize); found != fonts.constEnd()) return *found;
    QRawFont font;
    if (first.isValid()) {
        font = first;
        font.setPixelSize(pixelSize);
    } else {
        QFile file(QStringLiteral(":/kestrale/fonts/MaterialIcons-Regular.ttf"));
        if (file.open(QIODevice::ReadOnly)) font = QRawFont(file.readAll(), pixelSize);
        if (!font.isValid()) {
            static bool warned = false;
            if (!warned) qCWarning(symbolLog) << "the built-in symbol font could not be loaded; symbols are not drawn";
            warned = true;
            return font;
        }
        first = font;
    }
    fonts.insert(pixelSize, font);
    return font;
}

char16_t glyphFor(const QString& name) {
    if (const std::optional<char16_t> glyph = symbolGlyph(name)) return *glyph;
    static QSet<QString> logged;
    if (!logged.contains(name)) {
        logged.insert(name);
        qCWarning(symbolLog) << "no glyph for the symbol" << name << "- a placeholder is drawn";
    }
    return fallbackSymbolGlyph;
}

}  // namespace

qreal SymbolIcon::extent(qreal size) { return size * 1.25; }

void SymbolIcon::paint(QPainter& painter, const QRectF& box, const QString& name, const QColor& colour, qreal size) {
    SymbolGlyph(name, size).paint(painter, box, colour);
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
    const SymbolGlyph glyph(name, size);
    for (qreal dpr : {1.0, 2.0}) {
        QPixmap pixmap(QSize(side, side) * dpr);
        pixmap.setDevicePixelRatio(dpr);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        glyph.paint(painter, QRectF(0, 0, side, side), colour);
        painter.end();
        result.addPixmap(pixmap);
    }
    drawn.insert(key, result);
    return result;
}

SymbolGlyph::SymbolGlyph(const QString& name, qreal size) {
    const QRawFont font = symbolFont(std::max(1, static_cast<int>(std::lround(SymbolIcon::extent(size)))));
    if (!font.isValid()) return;
    const QList<quint32> indexes = font.glyphIndexesForString(QString(QChar(glyphFor(name))));
    if (indexes.isEmpty()) return;
    const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
    advance_ = advances.isEmpty() ? 0 : advances.first().x();
    ascent_ = font.ascent();
    descent_ = font.descent();
    run_.setRawFont(font);
    run_.setGlyphIndexes(indexes);
    run_.setPositions({QPointF(0, 0)});
}

void SymbolGlyph::paint(QPainter& painter, const QRectF& box, const QColor& colour) const {
    if (run_.isEmpty()) return;
    // Where text of one character lands in the box when centred both ways.
    const QPointF pen(box.left() + (box.width() - advance_) / 2,
                      box.top() + (box.height() - (ascent_ + descent_)) / 2 + ascent_);
    painter.save();
    painter.setPen(colour);
    painter.drawGlyphRun(pen, run_);
    painter.restore();
}
