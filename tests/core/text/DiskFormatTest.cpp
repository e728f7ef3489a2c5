#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "core/text/DiskFormat.h"

namespace {

struct SizeCase {
    qint64 bytes;
    const char* full;
    const char* compact;
};

// Each unit boundary from both sides, rounding up into the next thousand of the smaller unit,
// and counts past the largest unit.
constexpr SizeCase kSizes[] = {
    {-5, "0 KB", "0 MB"},
    {0, "0 KB", "0 MB"},
    {999, "0 KB", "0 MB"},
    {1'000, "1 KB", "0 MB"},
    {1'499, "1 KB", "0 MB"},
    {999'999, "1000 KB", "0 MB"},
    {1'000'000, "1.0 MB", "1 MB"},
    {15'728'640, "15.7 MB", "16 MB"},
    {99'999'999, "100.0 MB", "100 MB"},
    {100'000'000, "100.0 MB", "0.1 GB"},
    {999'999'999, "1000.0 MB", "1.0 GB"},
    {1'000'000'000, "1.00 GB", "1.0 GB"},
    {1'234'567'890, "1.23 GB", "1.2 GB"},
    {2'500'000'000'000, "2500.00 GB", "2500.0 GB"},
    {std::numeric_limits<qint64>::min(), "0 KB", "0 MB"},
};

}  // namespace

TEST(DiskFormat, FormatsByteCountsInDecimalUnits) {
    for (const SizeCase& c : kSizes) {
        EXPECT_EQ(DiskFormat::bytes(c.bytes), QString::fromLatin1(c.full)) << c.bytes;
        EXPECT_EQ(DiskFormat::shortGB(c.bytes), QString::fromLatin1(c.compact)) << c.bytes;
    }
}

TEST(DiskFormat, KeepsTheDecimalPointUnderACommaLocale) {
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    const QString full = DiskFormat::bytes(2'410'000'000);
    const QString compact = DiskFormat::shortGB(15'728'640'000);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(full, QStringLiteral("2.41 GB"));
    EXPECT_EQ(compact, QStringLiteral("15.7 GB"));
}
