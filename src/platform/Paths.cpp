#include "platform/Paths.h"

#include <QFile>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace Paths {

QString lastPathComponent(const QString& path) {
    if (path.isEmpty()) return QString();
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == u'/') --end;
    if (end == 1 && path.at(0) == u'/') return QStringLiteral("/");
    const qsizetype slash = path.lastIndexOf(u'/', end - 1);
    return path.mid(slash + 1, end - slash - 1);
}

QString pathExtension(const QString& path) {
    const QString last = lastPathComponent(path);
    if (last == QLatin1String("/")) return QString();
    const qsizetype dot = last.lastIndexOf(u'.');
    if (dot < 0) return QString();
    return last.mid(dot + 1);
}

namespace {

// "/" alone, or names joined by single slashes, none of them "." or "..", with no slash at the end: the
// form standardizedPath gives, which it then hands back as it is.
bool isStandardized(QStringView path) {
    if (path == u"/") return true;
    qsizetype start = path.startsWith(u'/') ? 1 : 0;
    for (;;) {
        const qsizetype slash = path.indexOf(u'/', start);
        const QStringView part = path.sliced(start, (slash < 0 ? path.size() : slash) - start);
        if (part.isEmpty() || part == u"." || part == u"..") return false;
        if (slash < 0) return true;
        start = slash + 1;
    }
}

}  // namespace

QString standardizedPath(const QString& path) {
    // Most paths are standardized already (the engines' own, and every one this made): no copy then.
    if (path.isEmpty() || isStandardized(path)) return path;
    const bool absolute = path.startsWith(u'/');
    const QStringList parts = path.split(u'/', Qt::SkipEmptyParts);
    QStringList out;
    out.reserve(parts.size());
    for (const QString& part : parts) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            if (!out.isEmpty() && out.last() != QLatin1String("..")) {
                out.removeLast();
            } else if (!absolute) {
                out.append(part);
            }
            continue;
        }
        out.append(part);
    }
    QString joined = out.join(u'/');
    if (absolute) return QLatin1Char('/') + joined;
    return joined.isEmpty() ? QStringLiteral(".") : joined;
}

bool isSameOrInside(const QString& path, const QString& ancestor) {
    const QString p = standardizedPath(path);
    const QString a = standardizedPath(ancestor);
    if (p.isEmpty() || a.isEmpty()) return false;
    if (p == a) return true;
    if (a == QLatin1String("/")) return p.startsWith(u'/');
    return p.size() > a.size() && p.startsWith(a) && p.at(a.size()) == u'/';
}

bool overlaps(const QString& a, const QString& b) { return isSameOrInside(a, b) || isSameOrInside(b, a); }

QString abbreviatingHome(const QString& path, const QString& home) {
    if (home.isEmpty() || home == QLatin1String("/")) return path;
    QString h = home;
    while (h.size() > 1 && h.endsWith(u'/')) h.chop(1);
    if (path == h) return QStringLiteral("~");
    if (path.size() > h.size() && path.startsWith(h) && path.at(h.size()) == u'/') {
        return QLatin1Char('~') + path.mid(h.size());
    }
    return path;
}

QString parentPath(const QString& path) {
    const QString p = standardizedPath(path);
    const qsizetype slash = p.lastIndexOf(u'/');
    if (slash <= 0) return p.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    return p.left(slash);
}

bool toParentOfStandardized(QString& path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    if (slash > 0) {
        path.truncate(slash);
        return true;
    }
    const QString up = path.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral(".");
    if (up == path) return false;
    path = up;
    return true;
}

bool isSameOrInsideAny(const QString& path, const QSet<QString>& folders) {
    if (folders.isEmpty() || path.isEmpty()) return false;
    QString at = path;
    do {
        if (folders.contains(at)) return true;
    } while (toParentOfStandardized(at));
    return false;
}

QString appending(const QString& folder, const QString& component) {
    if (folder.endsWith(u'/')) return folder + component;
    return folder + u'/' + component;
}

QString urlText(const QUrl& url) { return url.toString(QUrl::FullyEncoded); }

std::optional<QUrl> parseUrlText(const QString& text) {
    QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) return std::nullopt;
    // A location we store never has a query or a fragment: a "#" or "?" in a path is percent-encoded.
    // Text with one would name another place than it shows ("file:///a/b#c" is /a/b), and would not
    // even survive being stored again.
    if (url.hasQuery() || url.hasFragment()) return std::nullopt;
    // QUrl decodes a noncharacter (U+FFFE, U+FDD0, ...) in a path to replacement characters, so a name that
    // holds one would come back as another name: decode a local path's UTF-8 ourselves.
    if (url.isLocalFile() && url.host().isEmpty()) {
        const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
        const QString path = QString::fromUtf8(bytes);
        if (path.toUtf8() == bytes && path != url.path()) return QUrl::fromLocalFile(path);
    }
    return url;
}

bool pathSurvivesAsText(std::string_view nativePath) {
    if (nativePath.empty() || nativePath.find('\0') != std::string_view::npos) return false;
    // Every ASCII byte survives both trips (the URL form percent-encodes what it must), and nearly every
    // path is ASCII: the full trip is only taken for the others.
    if (std::all_of(nativePath.begin(), nativePath.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return true;
    }
    const QByteArray bytes = QByteArray::fromRawData(nativePath.data(), static_cast<qsizetype>(nativePath.size()));
    const QString text = QFile::decodeName(bytes);
    if (QFile::encodeName(text) != bytes) return false;
    // Our stored form keeps noncharacters, but QUrl itself (opening, revealing, a file manager's answer)
    // turns them into replacement characters: such a name is not offered.
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isNonCharacter(c)) return false;
    }
    const std::optional<QUrl> stored = parseUrlText(urlText(fileUrl(text)));
    return stored && stored->toLocalFile() == text;
}

}  // namespace Paths
