#pragma once

#include <QtGlobal>
#include <compare>

// A point in time as double seconds since 2001-01-01 00:00:00 UTC. A double keeps sub-microsecond
// precision for present-day dates and round-trips through JSON exactly, which QDateTime does not.
struct Date {
    double secondsSince2001 = 0.0;

    // Seconds between the Unix epoch and 2001-01-01 UTC.
    static constexpr double kUnixOffset = 978307200.0;

    static Date now();
    static Date fromUnixSeconds(double unixSeconds) { return Date{unixSeconds - kUnixOffset}; }
    // From a POSIX timespec-like pair (st_mtim).
    static Date fromUnix(qint64 seconds, qint64 nanoseconds) {
        return Date{static_cast<double>(seconds) - kUnixOffset + static_cast<double>(nanoseconds) / 1e9};
    }

    double unixSeconds() const { return secondsSince2001 + kUnixOffset; }
    double secondsSince(const Date& other) const { return secondsSince2001 - other.secondsSince2001; }

    auto operator<=>(const Date&) const = default;
};

size_t qHash(const Date& date, size_t seed = 0) noexcept;
