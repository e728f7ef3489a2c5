#include "platform/PreferredLanguages.h"

#include <QMutex>
#include <QMutexLocker>

namespace PreferredLanguages {
namespace {

QMutex& providerMutex() {
    static QMutex m;
    return m;
}

Provider& installedProvider() {
    static Provider p;
    return p;
}

QString normalise(QString tag) {
    const qsizetype at = tag.indexOf(u'@');
    if (at >= 0) tag.truncate(at);
    const qsizetype dot = tag.indexOf(u'.');
    if (dot >= 0) tag.truncate(dot);
    tag.replace(u'_', u'-');
    return tag.trimmed();
}

}  // namespace

QStringList fromEnvironment(const std::function<QByteArray(const char*)>& getenv) {
    QStringList out;
    auto add = [&out](const QString& raw) {
        const QString tag = normalise(raw);
        if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX")) return;
        if (!out.contains(tag)) out.append(tag);
    };
    const QByteArray language = getenv("LANGUAGE");
    for (const QString& part : QString::fromLocal8Bit(language).split(u':', Qt::SkipEmptyParts)) add(part);
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = getenv(name);
        if (!value.isEmpty()) {
            add(QString::fromLocal8Bit(value));
            break;
        }
    }
    return out;
}

QStringList current() {
    Provider provider;
    {
        QMutexLocker lock(&providerMutex());
        provider = installedProvider();
    }
    if (provider) return provider();
    return fromEnvironment([](const char* name) { return qgetenv(name); });
}

void setProvider(Provider provider) {
    QMutexLocker lock(&providerMutex());
    installedProvider() = std::move(provider);
}

}  // namespace PreferredLanguages
