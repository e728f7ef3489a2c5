#include "PatternedContent.h"

QByteArray patterned(qint64 size, char seed) {
    QByteArray data(static_cast<qsizetype>(size), Qt::Uninitialized);
    for (qsizetype i = 0; i < data.size(); ++i) data[i] = static_cast<char>(seed + (i * 13) % 241);
    return data;
}
