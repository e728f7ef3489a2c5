#include "core/models/SunburstSlice.h"

#include "core/models/ModelHash.h"

size_t qHash(const SunburstSlice& s, size_t seed) {
    return qHashMulti(seed, s.id, s.label, s.detail, s.sizeBytes, s.fraction, s.colorHex, s.url);
}
