#include "core/ignore/IgnoreListText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

namespace IgnoreListText {

QString encode(const QStringList& paths) {
    const QByteArray json =
        QJsonDocument(QJsonArray::fromStringList(paths)).toJson(QJsonDocument::Compact).replace("/", "\\/");
    return QString::fromUtf8(json);
}

std::optional<QStringList> decode(const QString& text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) return std::nullopt;
    QStringList paths;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString()) return std::nullopt;
        paths.append(value.toString());
    }
    return paths;
}

}  // namespace IgnoreListText
