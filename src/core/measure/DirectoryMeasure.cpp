#include "core/measure/DirectoryMeasure.h"

#include <QFile>
#include <cerrno>
#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/measure/ListedEntry.h"
#include "core/measure/SizeWalk.h"
#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"
#include "platform/Paths.h"
#include "platform/files/DescriptorWait.h"

namespace DirectoryMeasure {
namespace {

using ListedEntry::allocatedBytes;
using ListedEntry::isDotOrDotDot;

// Measures a location given as file-system bytes, so names that are not valid UTF-8 still work.
// A symbolic link is not followed even when it is the location itself: moving it away frees only
// the link, so its target's size would overstate what cleaning it gives back.
SizeWalk::Size sizeOfPath(const QByteArray& path, int maxDepth) {
    if (path.isEmpty()) return {};
    struct stat st {};
    if (lstat(path.constData(), &st) != 0 || S_ISLNK(st.st_mode)) return {};
    if (!S_ISDIR(st.st_mode)) return {allocatedBytes(st), 0};
    if (maxDepth <= 0) return {};
    const int fd = DescriptorWait::retrying(
        [&] { return open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    // The folder itself unreadable: its size is unknown, not zero.
    if (fd < 0) return {0, errno == ENOENT || errno == ELOOP || errno == ENOTDIR ? 0 : 1};
    return SizeWalk::measureFolder(fd, maxDepth);
}

}  // namespace

qint64 directorySize(const QUrl& url, int maxDepth) {
    return sizeOfPath(QFile::encodeName(url.toLocalFile()), maxDepth).bytes;
}

qint64 directorySizeAtNativePath(const QByteArray& path, int maxDepth) { return sizeOfPath(path, maxDepth).bytes; }

SizeWalk::Size measureAtNativePath(const QByteArray& path, int maxDepth) { return sizeOfPath(path, maxDepth); }

SizeWalk::Size measure(const QUrl& url, int maxDepth) { return sizeOfPath(QFile::encodeName(url.toLocalFile()), maxDepth); }

QStringList buildTopContentPreview(const QUrl& url) {
    const QString path = url.toLocalFile();
    const QByteArray encoded = QFile::encodeName(path);
    struct stat st {};
    if (encoded.isEmpty() || lstat(encoded.constData(), &st) != 0) return {};

    if (!S_ISDIR(st.st_mode)) {
        // Only the label is translated; the file's name is shown exactly as it is on disk. The Traditional
        // text is converted only when it is the one shown: a converter costs tens of milliseconds to make
        // on each measuring thread, and a cache folder may hold thousands of files.
        const QString label = DefaultLocale::bi(QStringLiteral("Single file: "), QStringLiteral("单文件："),
                                                std::nullopt, QStringLiteral("単一ファイル："));
        return {label + Paths::lastPathComponent(path)};
    }

    constexpr int kChildrenLooked = 12;
    constexpr int kChildDepth = 4;
    constexpr qint64 kThresholdBytes = 100'000;
    constexpr int kLines = 4;

    const int fd = DescriptorWait::retrying(
        [&] { return open(encoded.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    DIR* dir = fd >= 0 ? fdopendir(fd) : nullptr;
    if (dir == nullptr) {
        if (fd >= 0) close(fd);
        return {};
    }
    QList<QByteArray> children;
    while (children.size() < kChildrenLooked) {
        const dirent* entry = readdir(dir);
        if (entry == nullptr) break;
        if (!isDotOrDotDot(entry->d_name)) children.append(QByteArray(entry->d_name));
    }
    closedir(dir);

    QList<std::pair<QString, qint64>> kept;
    for (const QByteArray& child : children) {
        const qint64 size = sizeOfPath(encoded + '/' + child, kChildDepth).bytes;
        if (size > kThresholdBytes) kept.append({QFile::decodeName(child), size});
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.second > b.second; });

    QStringList lines;
    for (qsizetype i = 0; i < kept.size() && i < kLines; ++i) {
        lines.append(kept[i].first + QStringLiteral(" (") + DiskFormat::bytes(kept[i].second) + u')');
    }
    return lines;
}

}  // namespace DirectoryMeasure
