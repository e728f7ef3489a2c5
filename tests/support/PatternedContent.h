#pragma once

#include <QByteArray>

// `size` bytes of a varied pattern chosen by `seed`: the same seed and size give the same content,
// another seed gives other content at every byte, so only what a test makes equal is equal.
QByteArray patterned(qint64 size, char seed);
