#pragma once

#include <QString>
#include <QtGlobal>

// The one way the program shows a byte count. Decimal units (1 KB = 1,000 bytes), fixed decimals,
// "." as the separator whatever the locale, no unit above GB. Negative counts show as zero.
namespace DiskFormat {

// "1.23 GB", "15.7 MB", "1 KB", or "0 KB" below one kilobyte.
QString bytes(qint64 count);

// Compact form: "1.2 GB" from a tenth of a gigabyte, "16 MB", or "0 MB" below one megabyte.
QString shortGB(qint64 count);

}  // namespace DiskFormat
