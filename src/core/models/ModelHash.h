#pragma once

#include <QHashFunctions>
#include <optional>

// Hashing of optional fields: presence first, then the value, so that an absent value and a present
// default value hash differently (they also compare unequal).
template <typename T>
size_t qHash(const std::optional<T>& value, size_t seed = 0) {
    if (!value) return qHash(false, seed);
    return qHashMulti(seed, true, *value);
}
