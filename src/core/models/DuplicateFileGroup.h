#pragma once

#include "core/models/DuplicateFileMember.h"

#include <QList>
#include <QString>

// One set of files with identical content. The locked original never counts towards the totals,
// even when its own delete flag happens to be set.
struct DuplicateFileGroup {
    QString id;  // "dup-" + the first 10 hex characters of the content's SHA-256
    QString title;
    QString hashSummary;
    qint64 eachSizeBytes = 0;
    QList<DuplicateFileMember> members;  // ordered by the keep policy, the first one locked

    // Sizes of the unlocked copies marked for removal.
    qint64 reclaimableBytes() const;
    // Sizes of every unlocked copy.
    qint64 totalDuplicateCopiesBytes() const;
    // Some unlocked copy is marked for removal.
    bool isAnySelectedForDelete() const;

    bool operator==(const DuplicateFileGroup&) const = default;
};

size_t qHash(const DuplicateFileGroup& group, size_t seed = 0);
