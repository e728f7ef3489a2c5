#include "core/models/DuplicateFileGroup.h"

#include <QHashFunctions>
#include <algorithm>

qint64 DuplicateFileGroup::reclaimableBytes() const {
    qint64 sum = 0;
    for (const DuplicateFileMember& member : members) {
        if (!member.isLockedOriginal && member.isSelectedForDelete) sum += member.sizeBytes;
    }
    return sum;
}

qint64 DuplicateFileGroup::totalDuplicateCopiesBytes() const {
    qint64 sum = 0;
    for (const DuplicateFileMember& member : members) {
        if (!member.isLockedOriginal) sum += member.sizeBytes;
    }
    return sum;
}

bool DuplicateFileGroup::isAnySelectedForDelete() const {
    return std::any_of(members.cbegin(), members.cend(), [](const DuplicateFileMember& member) {
        return !member.isLockedOriginal && member.isSelectedForDelete;
    });
}

size_t qHash(const DuplicateFileGroup& g, size_t seed) {
    return qHashMulti(seed, g.id, g.title, g.hashSummary, g.eachSizeBytes, g.members);
}
