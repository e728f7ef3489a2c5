#pragma once

#include <QString>
#include <QtGlobal>

// Whole numbers as shown in the program's texts and names: plain digits, whatever the locale
// (no grouping separators, no native digits).
namespace Decimal {

QString text(qint64 value);

}  // namespace Decimal
