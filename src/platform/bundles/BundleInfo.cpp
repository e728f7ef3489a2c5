#include "platform/bundles/BundleInfo.h"

#include <sys/stat.h>

#include <QFile>

namespace BundleInfo {

std::optional<QString> infoPlistPath(const QString& bundlePath) {
    for (const char* relative : {"/Contents/Info.plist", "/Info.plist"}) {
        const QString candidate = bundlePath + QLatin1String(relative);
        // Only what the reader will open: a regular file, not a link or a pipe under that name.
        struct stat st {};
        if (::lstat(QFile::encodeName(candidate).constData(), &st) == 0 && S_ISREG(st.st_mode)) return candidate;
    }
    return std::nullopt;
}

std::optional<QVariantMap> infoDictionary(const QString& bundlePath) {
    const auto path = infoPlistPath(bundlePath);
    if (!path) return std::nullopt;
    return PropertyList::readDictionary(*path);
}

std::optional<QString> infoString(const QString& bundlePath, const QString& key) {
    const auto dictionary = infoDictionary(bundlePath);
    if (!dictionary) return std::nullopt;
    auto value = PropertyList::stringValue(*dictionary, key);
    if (!value || value->isEmpty()) return std::nullopt;
    return value;
}

std::optional<QString> bundleIdentifier(const QString& bundlePath) {
    return infoString(bundlePath, QStringLiteral("CFBundleIdentifier"));
}

std::optional<QString> bundleName(const QString& bundlePath) {
    const auto dictionary = infoDictionary(bundlePath);
    if (!dictionary) return std::nullopt;
    for (const char* key : {"CFBundleDisplayName", "CFBundleName"}) {
        const auto value = PropertyList::stringValue(*dictionary, QLatin1String(key));
        if (value && !value->isEmpty()) return value;
    }
    return std::nullopt;
}

}  // namespace BundleInfo
