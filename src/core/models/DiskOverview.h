#pragma once

#include <QString>
#include <QtGlobal>

// The figures of the start-up volume shown by the hero gauge. The purge side rewrites them in place.
struct DiskOverview {
    QString volumeName;
    qint64 totalBytes = 0;
    qint64 availableBytes = 0;
    qint64 trashBytes = 0;
    // Folders inside the Trash that could not be read: their contents are missing from trashBytes.
    qint64 unreadableFolders = 0;

    // Capacity in use; never negative, even when the volume reports more available than total.
    qint64 usedBytes() const;
    // usedBytes / totalBytes clamped to 0...1; 0 for a volume without capacity.
    double usedRatio() const;

    bool operator==(const DiskOverview&) const = default;
};

size_t qHash(const DiskOverview& overview, size_t seed = 0) noexcept;
