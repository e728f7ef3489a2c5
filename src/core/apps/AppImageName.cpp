#include "core/apps/AppImageName.h"

#include <QRegularExpression>

namespace AppImageName {
namespace {

QString withoutEnding(const QString& fileName) {
    QString base = fileName;
    if (endsLikeOne(base)) base.chop(9);
    return base;
}

bool startsAVersion(const QString& word) {
    return word.front().isDigit() || (word.size() > 1 && word.front() == u'v' && word[1].isDigit());
}

}  // namespace

bool endsLikeOne(const QString& fileName) { return fileName.endsWith(QLatin1String(".appimage"), Qt::CaseInsensitive); }

QString applicationName(const QString& fileName) {
    const QString base = withoutEnding(fileName);
    QStringList kept;
    for (const QString& word : base.split(QRegularExpression(QStringLiteral("[-_ ]")), Qt::SkipEmptyParts)) {
        if (startsAVersion(word)) break;
        kept << word;
    }
    return kept.isEmpty() ? base : kept.join(u' ');
}

QStringList folderNames(const QString& fileName) {
    const QString base = withoutEnding(fileName);
    QStringList names{applicationName(fileName)};
    // The same words as the file spells them, up to the version.
    static const QRegularExpression version(QStringLiteral("[-_ ](v?[0-9])"));
    const QRegularExpressionMatch match = version.match(base);
    const QString spelled = match.hasMatch() ? base.left(match.capturedStart()) : base;
    if (!spelled.isEmpty() && !names.contains(spelled)) names << spelled;
    names.removeAll(QString());
    return names;
}

}  // namespace AppImageName
