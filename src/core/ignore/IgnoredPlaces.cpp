#include "core/ignore/IgnoredPlaces.h"

#include <QList>
#include <vector>

IgnoredPlaces::IgnoredPlaces(const QSet<QString>& ignoredSet)
    : index_(QList<QString>(ignoredSet.cbegin(), ignoredSet.cend())) {}

bool IgnoredPlaces::touches(const QString& path) const {
    if (index_.isEmpty()) return false;
    std::vector<qsizetype> found;
    index_.appendOverlapping(path, found);
    return !found.empty();
}
