#include "platform/trash/TrashNames.h"

#include "platform/text/Decimal.h"

#include <QFile>

#include "platform/Paths.h"

namespace TrashNames {
namespace {

constexpr qsizetype kMaxNameBytes = 255 - 10;  // room for ".trashinfo"
constexpr qsizetype kMaxExtensionChars = 32;

void chopOneCharacter(QString& text) {
    if (text.size() >= 2 && text.back().isLowSurrogate() && text.at(text.size() - 2).isHighSurrogate()) {
        text.chop(2);
    } else {
        text.chop(1);
    }
}

}  // namespace

QString shortenedToFit(QString stem, const QString& suffix, qsizetype maxBytes) {
    const qsizetype suffixBytes = QFile::encodeName(suffix).size();
    while (!stem.isEmpty() && QFile::encodeName(stem).size() + suffixBytes > maxBytes) chopOneCharacter(stem);
    return stem + suffix;
}

StemAndExtension splitForNumbering(const QString& name) {
    QString extension = Paths::pathExtension(name);
    if (extension.isEmpty() || extension.size() + 1 >= name.size() || extension.size() > kMaxExtensionChars) {
        return {name, QString()};
    }
    return {name.left(name.size() - extension.size() - 1), extension};
}

QString candidate(const QString& name, int n) {
    const auto [stem, extension] = splitForNumbering(name);

    const QString suffix = (n <= 1 ? QString() : QStringLiteral(" (") + Decimal::text(n) + u')') +
                           (extension.isEmpty() ? QString() : u'.' + extension);
    return shortenedToFit(stem, suffix, kMaxNameBytes);
}

}  // namespace TrashNames
