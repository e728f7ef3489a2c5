#include "explorer/values/RerudOzadNode.h"

#include <QHashFunctions>

size_t qHash(const RerudOzadNode& node, size_t seed) noexcept {
    return qHashMulti(seed, node.id, node.url, node.name, node.isDirectory, node.sizeBytes, node.fractionOfParent,
                      node.modifiedDate);
}
