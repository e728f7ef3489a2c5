#include "appearance/AppFonts.h"

#include <QFontDatabase>
#include <QFontInfo>

namespace {

const QString emojiFamily = QStringLiteral("Noto Color Emoji");

// Logical pixels to points: Qt lays out points at 96 logical dots per inch (device pixel ratios scale
// on top), so this gives fractional pixel sizes such as 10.5, which QFont::setPixelSize cannot.
qreal pointsFor(qreal pixels) { return pixels * 72.0 / 96.0; }

// The family the system font resolves to (its configured name may be an alias such as "Sans Serif").
QString resolvedFamily(QFontDatabase::SystemFont which) {
    return QFontInfo(QFontDatabase::systemFont(which)).family();
}

bool drawsHan(const QString& family) {
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return systems.contains(QFontDatabase::SimplifiedChinese) || systems.contains(QFontDatabase::TraditionalChinese) ||
           systems.contains(QFontDatabase::Japanese);
}

}  // namespace

QString AppFonts::cjkFamily(AppLanguage language) {
    switch (language) {
    case AppLanguage::zhHant: return QStringLiteral("Noto Sans CJK TC");
    case AppLanguage::ja: return QStringLiteral("Noto Sans CJK JP");
    case AppLanguage::en:
    case AppLanguage::zhHans: return QStringLiteral("Noto Sans CJK SC");
    }
    return QStringLiteral("Noto Sans CJK SC");
}

QStringList AppFonts::families(AppLanguage language) {
    static const QString sans = resolvedFamily(QFontDatabase::GeneralFont);
    static const bool sansDrawsHan = drawsHan(sans);
    const QString cjk = cjkFamily(language);
    if (sansDrawsHan) return {cjk, sans, emojiFamily};
    return {sans, cjk, emojiFamily};
}

QFont AppFonts::font(qreal size, QFont::Weight weight, AppLanguage language) {
    QFont f;
    f.setFamilies(families(language));
    f.setPointSizeF(pointsFor(size));
    f.setWeight(weight);
    return f;
}

QFont AppFonts::mono(qreal size, AppLanguage language) {
    static const QString fixed = resolvedFamily(QFontDatabase::FixedFont);
    QFont f;
    f.setFamilies({fixed, cjkFamily(language), emojiFamily});
    f.setStyleHint(QFont::Monospace);
    f.setPointSizeF(pointsFor(size));
    return f;
}
