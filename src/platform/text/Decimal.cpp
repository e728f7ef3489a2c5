#include "platform/text/Decimal.h"

#include <charconv>

namespace Decimal {

QString text(qint64 value) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return QString::fromLatin1(buffer, end - buffer);
}

}  // namespace Decimal
