#include "platform/PathIndex.h"

#include <algorithm>

#include "platform/Paths.h"

PathIndex::PathIndex(const QList<QString>& paths) {
    sorted_.reserve(std::size_t(paths.size()));
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QString path = Paths::standardizedPath(paths[i]);
        if (path.isEmpty()) continue;
        sorted_.emplace_back(path, i);
        byPath_[path].append(i);
    }
    std::sort(sorted_.begin(), sorted_.end());
}

void PathIndex::appendOverlapping(const QString& path, std::vector<qsizetype>& out) const {
    const QString standardized = Paths::standardizedPath(path);
    if (standardized.isEmpty()) return;
    appendHoldingStandardized(standardized, out);
    appendInsideStandardized(standardized, out);
}

void PathIndex::appendHolding(const QString& path, std::vector<qsizetype>& out) const {
    const QString standardized = Paths::standardizedPath(path);
    if (!standardized.isEmpty()) appendHoldingStandardized(standardized, out);
}

void PathIndex::appendInside(const QString& path, std::vector<qsizetype>& out) const {
    const QString standardized = Paths::standardizedPath(path);
    if (!standardized.isEmpty()) appendInsideStandardized(standardized, out);
}

void PathIndex::appendInsideStandardized(const QString& standardized, std::vector<qsizetype>& out) const {
    // Every path that begins with "<path>/" sorts into one run, which starts where that prefix would.
    const QString prefix = standardized == QLatin1String("/") ? standardized : standardized + u'/';
    auto it = std::lower_bound(sorted_.cbegin(), sorted_.cend(), prefix,
                               [](const std::pair<QString, qsizetype>& entry, const QString& key) { return entry.first < key; });
    for (; it != sorted_.cend() && it->first.startsWith(prefix); ++it) {
        if (it->first != standardized) out.push_back(it->second);
    }
}

void PathIndex::appendHoldingStandardized(const QString& standardized, std::vector<qsizetype>& out) const {
    // The path itself, then each folder above it up to "/".
    QString folder = standardized;
    do {
        if (const auto it = byPath_.constFind(folder); it != byPath_.cend()) out.insert(out.end(), it->cbegin(), it->cend());
    } while (Paths::toParentOfStandardized(folder));
}
