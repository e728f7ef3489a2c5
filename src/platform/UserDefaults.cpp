#include "platform/UserDefaults.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <algorithm>
#include <cerrno>

#include "platform/Paths.h"
#include "platform/RealHome.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/RegularFileRead.h"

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

// A settings file larger than this is no settings file of ours: it is not copied.
constexpr qint64 kMaxTakenOverBytes = 16 * 1024 * 1024;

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

QString filePathFor(const QString& home, const QByteArray& configHomeVariable) {
    const QString settings = QStringLiteral("Kestrale/Kestrale.ini");
    // Relative or empty values are to be ignored, by the convention's own words.
    if (configHomeVariable.startsWith('/') && Paths::pathSurvivesAsText(configHomeVariable)) {
        return Paths::appending(Paths::standardizedPath(QFile::decodeName(configHomeVariable)), settings);
    }
    return Paths::appending(XdgHomes::defaultFolder(home, XdgHomes::Folder::config), settings);
}

QString earlierFilePathFor(const XdgHomes& homes) {
    return Paths::appending(homes.configHome, QStringLiteral("Kestrale/Kestrale.ini"));
}

TakeOver takeOver(const QString& earlier, const QString& current) {
    if (Paths::standardizedPath(earlier) == Paths::standardizedPath(current)) return TakeOver::nothingToTake;
    struct stat st {};
    if (::lstat(QFile::encodeName(current).constData(), &st) == 0) return TakeOver::keptCurrent;
    // Only a regular file, or a link to one, is a settings file to take: anything else there (a pipe, a
    // folder, a link to nothing) reads as no settings wherever it stands.
    struct stat target {};
    if (::lstat(QFile::encodeName(earlier).constData(), &st) != 0 ||
        ::stat(QFile::encodeName(earlier).constData(), &target) != 0 || !S_ISREG(target.st_mode)) {
        return TakeOver::nothingToTake;
    }
    if (!QDir().mkpath(Paths::parentPath(current))) return TakeOver::failed;
    // Copied, never moved: the config home may be named for one start only, and the next start without
    // it must still find the settings (the ignore list among them) where they were. A link (a dotfile
    // manager's) stays too, and what it names is copied. The copy is taken once: from then on something
    // is at `current`.
    const std::optional<QByteArray> content =
        RegularFileRead::readAll(earlier, kMaxTakenOverBytes, RegularFileRead::Links::followed);
    if (!content) return TakeOver::failed;
    const int created = AtomicFile::create(current, *content);
    if (created == 0) return TakeOver::tookOver;
    return created == EEXIST ? TakeOver::keptCurrent : TakeOver::failed;
}

QString settledFilePath(const QString& home, const QByteArray& configHomeVariable, const XdgHomes& homes) {
    const QString current = filePathFor(home, configHomeVariable);
    const QString earlier = earlierFilePathFor(homes);
    return takeOver(earlier, current) == TakeOver::failed ? earlier : current;
}

QString filePath() {
    {
        QMutexLocker lock(&pathMutex());
        if (!overridePath().isEmpty()) return overridePath();
    }
    // Settled on first use, for the process: the environment does not change while the program runs, and
    // an earlier file is taken over once.
    static const QString settled =
        settledFilePath(RealHome::path(), qgetenv("XDG_CONFIG_HOME"), XdgHomes::ofRealHome());
    return settled;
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
