#pragma once

#include <QDateTime>

// Property-list dates count seconds from 2001-01-01 00:00 UTC.
namespace PropertyListDate {

// The moment in UTC, to the millisecond; an invalid QDateTime for a value that is not finite or lies
// beyond any calendar a file could mean.
QDateTime fromSecondsSince2001(double seconds);

}  // namespace PropertyListDate
