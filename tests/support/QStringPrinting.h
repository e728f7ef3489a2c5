#pragma once

#include <QString>
#include <ostream>

// Readable failure messages for texts: GoogleTest otherwise prints a QString as raw UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
