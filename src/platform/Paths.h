#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <QUrl>
#include <optional>
#include <string_view>

// Path helpers shared by every layer. Paths are absolute POSIX paths held as QString;
// locations travel as QUrl built with QUrl::fromLocalFile.
namespace Paths {

// Last component of a path: "/a/b" -> "b", "/a/b/" -> "b", "/" -> "/", "" -> "".
QString lastPathComponent(const QString& path);

// Text after the last dot of the last component; "" when there is none.
// ".bashrc" -> "bashrc", "name." -> "", "archive.tar.gz" -> "gz".
QString pathExtension(const QString& path);

// "." and ".." resolved lexically, repeated slashes collapsed, no trailing "/" (except for "/").
// Symbolic links are not resolved.
QString standardizedPath(const QString& path);

// True when `path` equals `ancestor` or lies below it, on a "/" boundary.
// Both are compared in standardised form: "/home/al" does not contain "/home/alice".
bool isSameOrInside(const QString& path, const QString& ancestor);

// True when either path is the same as, lies inside or holds the other (isSameOrInside either way round).
// False when either is empty.
bool overlaps(const QString& a, const QString& b);

// The path with a leading home folder shown as "~" ("/home/u/x" -> "~/x", "/home/u" -> "~").
// Only a leading home path on a "/" boundary is replaced.
QString abbreviatingHome(const QString& path, const QString& home);

// Parent folder path ("/a/b" -> "/a", "/a" -> "/", "/" -> "/").
QString parentPath(const QString& path);

// Cuts a path already in standardised form to its parent in place, as parentPath gives it ("/a" -> "/",
// "a" -> "."), without standardising it again: walks up a path cost one cut a step. False, and the path
// unchanged, when it is its own parent ("/", ".").
bool toParentOfStandardized(QString& path);

// True when `path` is one of `folders` or lies below one of them, on a "/" boundary (isSameOrInside
// against each; "/" holds every absolute path). `path` and the folders are given in standardised form.
// The path and each folder above it are looked up, so the work grows with the path's depth, not with the
// number of folders: thousands of places are matched against thousands of folders.
bool isSameOrInsideAny(const QString& path, const QSet<QString>& folders);

// Joins a folder path and a relative component.
QString appending(const QString& folder, const QString& component);

// A file URL for a local path.
inline QUrl fileUrl(const QString& path) { return QUrl::fromLocalFile(path); }

// The percent-encoded absolute URL text of a location ("file:///a%20b/c").
QString urlText(const QUrl& url);

// Parses an absolute URL text; none when it is not a valid URL with a scheme, or has a query or a
// fragment.
std::optional<QUrl> parseUrlText(const QString& text);

// Whether a path given as file-system bytes comes back byte for byte from its text (QFile::decodeName,
// then encodeName) and from its stored location form (the percent-encoded file URL text that the purge
// history keeps, parsed back). Names that are not valid UTF-8, and names holding some Unicode
// noncharacters, do not: their text names another file, or none. Such an entry may be measured, but it
// is never offered for removal. False for an empty path or one holding a zero byte.
bool pathSurvivesAsText(std::string_view nativePath);
inline bool pathSurvivesAsText(const QByteArray& nativePath) {
    return pathSurvivesAsText(std::string_view(nativePath.constData(), static_cast<size_t>(nativePath.size())));
}

}  // namespace Paths
