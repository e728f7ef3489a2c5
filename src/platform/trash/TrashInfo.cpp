#include "platform/trash/TrashInfo.h"

#include <QFile>
#include <QList>
#include <cstdio>
#include <ctime>

namespace TrashInfoFormat {

QByteArray localDateText(Date date) {
    const auto seconds = static_cast<time_t>(date.unixSeconds());
    tm local{};
    if (!localtime_r(&seconds, &local)) return QByteArray();
    char buffer[32];
    // Only numeric conversions: the text does not depend on the locale.
    const size_t length = strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%S", &local);
    return QByteArray(buffer, static_cast<qsizetype>(length));
}

std::optional<Date> parseLocalDateText(const QByteArray& text) {
    tm local{};
    int consumed = 0;
    const QByteArray terminated = text.trimmed();
    if (std::sscanf(terminated.constData(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &local.tm_year, &local.tm_mon,
                    &local.tm_mday, &local.tm_hour, &local.tm_min, &local.tm_sec, &consumed) != 6) {
        return std::nullopt;
    }
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    local.tm_isdst = -1;
    const time_t seconds = mktime(&local);
    if (seconds == static_cast<time_t>(-1)) return std::nullopt;
    return Date::fromUnixSeconds(static_cast<double>(seconds));
}

QByteArray encode(const QString& originalPath, Date deletionDate) {
    QByteArray text("[Trash Info]\nPath=");
    text += QFile::encodeName(originalPath).toPercentEncoding("/");
    text += "\nDeletionDate=";
    text += localDateText(deletionDate);
    text += '\n';
    return text;
}

std::optional<TrashInfo> decode(const QByteArray& text) {
    bool inGroup = false;
    bool sawGroup = false;
    std::optional<QString> path;
    std::optional<Date> date;
    for (const QByteArray& rawLine : text.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        if (line.startsWith('[')) {
            inGroup = line == "[Trash Info]";
            sawGroup = sawGroup || inGroup;
            continue;
        }
        if (!inGroup) continue;
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) continue;
        const QByteArray key = line.left(equals).trimmed();
        const QByteArray value = line.mid(equals + 1).trimmed();
        // The first occurrence of a key wins, as in other desktop-entry readers.
        if (key == "Path" && !path) path = QFile::decodeName(QByteArray::fromPercentEncoding(value));
        else if (key == "DeletionDate" && !date) date = parseLocalDateText(value);
    }
    if (!sawGroup || !path || path->isEmpty()) return std::nullopt;
    return TrashInfo{*path, date};
}

}  // namespace TrashInfoFormat
