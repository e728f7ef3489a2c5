#pragma once

// Small helpers shared by the benchmark programs: locale-free numbers and best-of-N timing.
#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <functional>
#include <string>

namespace BenchText {

// An integer in plain decimal digits.
inline std::string integer(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// A number with a fixed count of decimals.
inline QString fixed(double value, int decimals = 2) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

// The shortest of `runs` timings of `fn`, in milliseconds.
inline double bestOfMs(int runs, const std::function<void()>& fn) {
    double best = 1e30;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        fn();
        best = std::min(best, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

}  // namespace BenchText
