#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <utility>
#include <vector>

// Places (absolute paths), each with the number it was added under, indexed once so that the places
// that are, lie inside or hold a given path are found without comparing the path with every place: a
// scan matches thousands of places against thousands of folders. Paths are standardised once, when added.
class PathIndex {
public:
    // `paths[i]` is added under the number i; an empty path is left out.
    explicit PathIndex(const QList<QString>& paths);

    bool isEmpty() const { return sorted_.empty(); }

    // The numbers of the places that are the same as `path`, lie inside it or hold it ("/" boundaries),
    // appended to `out` in no particular order; a place found twice is appended twice.
    void appendOverlapping(const QString& path, std::vector<qsizetype>& out) const;
    // The same, split by how the place meets `path`: holding it (or being it), or lying strictly inside it.
    void appendHolding(const QString& path, std::vector<qsizetype>& out) const;
    void appendInside(const QString& path, std::vector<qsizetype>& out) const;

private:
    void appendInsideStandardized(const QString& standardized, std::vector<qsizetype>& out) const;
    void appendHoldingStandardized(const QString& standardized, std::vector<qsizetype>& out) const;

    std::vector<std::pair<QString, qsizetype>> sorted_;  // standardised paths, in code-unit order
    QHash<QString, QList<qsizetype>> byPath_;
};
