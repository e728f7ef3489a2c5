#include "explorer/values/ExplorerNode.h"

#include <QHashFunctions>

size_t qHash(const ExplorerNode& node, size_t seed) noexcept {
    return qHashMulti(seed, node.id, node.url, node.name, node.isDirectory, node.sizeBytes, node.fractionOfParent,
                      node.modifiedDate, node.sizeIsLowerBound);
}
