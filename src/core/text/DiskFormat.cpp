#include "core/text/DiskFormat.h"

#include <charconv>

namespace DiskFormat {
namespace {

// Fixed-point text with printf's rounding, independent of the C locale that Qt sets from the environment.
QString fixed(double value, int decimals, const char* unit) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    text += u' ';
    text += QLatin1String(unit);
    return text;
}

double nonNegative(qint64 count) {
    return count > 0 ? static_cast<double>(count) : 0.0;
}

}  // namespace

QString bytes(qint64 count) {
    const double x = nonNegative(count);
    // The unit is chosen before rounding, so 999,999 bytes read "1000 KB" rather than "1.0 MB".
    if (x / 1'000'000'000.0 >= 1.0) return fixed(x / 1'000'000'000.0, 2, "GB");
    if (x / 1'000'000.0 >= 1.0) return fixed(x / 1'000'000.0, 1, "MB");
    if (x / 1'000.0 >= 1.0) return fixed(x / 1'000.0, 0, "KB");
    return QStringLiteral("0 KB");
}

QString shortGB(qint64 count) {
    const double x = nonNegative(count);
    if (x / 1'000'000'000.0 >= 0.1) return fixed(x / 1'000'000'000.0, 1, "GB");
    if (x / 1'000'000.0 >= 1.0) return fixed(x / 1'000'000.0, 0, "MB");
    return QStringLiteral("0 MB");
}

}  // namespace DiskFormat
