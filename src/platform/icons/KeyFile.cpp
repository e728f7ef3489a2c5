#include "platform/icons/KeyFile.h"

#include "platform/files/RegularFileRead.h"

namespace {

// Key files are a few kilobytes; a bigger one is not read at all.
constexpr qint64 kMaxKeyFileBytes = 4 * 1024 * 1024;

}  // namespace

std::optional<KeyFile> KeyFile::read(const QString& path) {
    const std::optional<QByteArray> content =
        RegularFileRead::readAll(path, kMaxKeyFileBytes, RegularFileRead::Links::followed);
    if (!content) return std::nullopt;
    return parse(*content);
}

KeyFile KeyFile::parse(const QByteArray& content) {
    KeyFile out;
    QString group;
    for (const QByteArray& rawLine : content.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        if (eq <= 0) continue;
        out.groups_[group].insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return out;
}

std::optional<QString> KeyFile::value(const QString& group, const QString& key) const {
    const auto g = groups_.constFind(group);
    if (g == groups_.constEnd()) return std::nullopt;
    const auto v = g->constFind(key);
    if (v == g->constEnd()) return std::nullopt;
    return *v;
}

QStringList KeyFile::list(const QString& group, const QString& key) const {
    const std::optional<QString> v = value(group, key);
    if (!v) return {};
    QStringList items = v->split(u',', Qt::SkipEmptyParts);
    for (QString& item : items) item = item.trimmed();
    items.removeAll(QString());
    return items;
}

int KeyFile::integer(const QString& group, const QString& key, int fallback) const {
    const std::optional<QString> v = value(group, key);
    if (!v) return fallback;
    bool ok = false;
    const int n = v->toInt(&ok);
    return ok ? n : fallback;
}
