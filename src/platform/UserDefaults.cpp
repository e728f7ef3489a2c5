#include "platform/UserDefaults.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>

#include "platform/Paths.h"

namespace UserDefaults {
namespace {

QMutex& pathMutex() {
    static QMutex m;
    return m;
}

QString& overridePath() {
    static QString p;
    return p;
}

// Guarded by pathMutex(). Every write takes the next number, so a number never comes back.
struct Generations {
    quint64 last = 0;
    quint64 store = 0;             // the last switch of the file
    QHash<QString, quint64> keys;  // the last write of each key
};

Generations& generations() {
    static Generations g;
    return g;
}

void noteWrite(const QString& key) {
    QMutexLocker lock(&pathMutex());
    Generations& g = generations();
    g.keys.insert(key, ++g.last);
}

}  // namespace

quint64 writeGeneration(const QString& key) {
    QMutexLocker lock(&pathMutex());
    const Generations& g = generations();
    return std::max(g.store, g.keys.value(key, 0));
}

QString filePathFor(const XdgHomes& homes) {
    return Paths::appending(homes.configHome, QStringLiteral("Kestrale/Kestrale.ini"));
}

QString filePath() {
    {
        QMutexLocker lock(&pathMutex());
        if (!overridePath().isEmpty()) return overridePath();
    }
    // Where the one resolver put the config home, never $XDG_CONFIG_HOME as it stands.
    return filePathFor(XdgHomes::ofRealHome());
}

void setFilePath(const QString& path) {
    QMutexLocker lock(&pathMutex());
    overridePath() = path;
    generations().store = ++generations().last;
}

std::unique_ptr<QSettings> open() {
    QString path = filePath();
    // QSettings opens its file itself, blocking: a pipe there would hold whoever reads a setting, a device
    // would be read without end. Such a file (a link to a regular file is fine) counts as no settings,
    // and stays untouched: QSettings is pointed below it, where nothing can be opened, so reads find
    // nothing and writes fail instead of replacing what is there. (A folder there already fails so.)
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) {
        path += QStringLiteral("/not-a-settings-file");
    }
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
}

bool contains(const QString& key) { return open()->contains(key); }

std::optional<QVariant> value(const QString& key) {
    auto s = open();
    if (!s->contains(key)) return std::nullopt;
    return s->value(key);
}

std::optional<QString> string(const QString& key) {
    auto v = value(key);
    if (!v || !v->canConvert<QString>()) return std::nullopt;
    return v->toString();
}

std::optional<bool> boolean(const QString& key) {
    auto v = value(key);
    if (!v) return std::nullopt;
    if (v->typeId() == QMetaType::Bool) return v->toBool();
    const QString text = v->toString().trimmed();
    if (text.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("no"), Qt::CaseInsensitive) == 0 ||
        text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok) return number != 0.0;
    return std::nullopt;
}

std::optional<QByteArray> data(const QString& key) {
    auto v = value(key);
    if (!v) return std::nullopt;
    return v->toByteArray();
}

void setValue(const QString& key, const QVariant& v) {
    auto s = open();
    s->setValue(key, v);
    s->sync();
    noteWrite(key);
}

void setString(const QString& key, const QString& v) { setValue(key, v); }
void setBool(const QString& key, bool v) { setValue(key, v); }

void remove(const QString& key) {
    auto s = open();
    s->remove(key);
    s->sync();
    noteWrite(key);
}

}  // namespace UserDefaults
