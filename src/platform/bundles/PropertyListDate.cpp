#include "platform/bundles/PropertyListDate.h"

#include <cmath>

namespace PropertyListDate {
namespace {

// Seconds between the Unix epoch and 2001-01-01.
constexpr qint64 kEpochOffset = 978307200;
// About 30,000 years either way; keeps the millisecond count far inside 64 bits.
constexpr double kFarthestSeconds = 1e12;

}  // namespace

QDateTime fromSecondsSince2001(double seconds) {
    if (!std::isfinite(seconds) || std::fabs(seconds) > kFarthestSeconds) return QDateTime();
    const qint64 ms = static_cast<qint64>(std::llround(seconds * 1000.0)) + kEpochOffset * 1000;
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

}  // namespace PropertyListDate
