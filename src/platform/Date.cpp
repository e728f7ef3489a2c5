#include "platform/Date.h"

#include <QHashFunctions>
#include <chrono>

Date Date::now() {
    using namespace std::chrono;
    const auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return fromUnix(ns / 1'000'000'000, ns % 1'000'000'000);
}

size_t qHash(const Date& date, size_t seed) noexcept { return ::qHash(date.secondsSince2001, seed); }
