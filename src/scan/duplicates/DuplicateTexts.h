#pragma once

#include <QString>

namespace DuplicateTexts {

// The line under a group's title, in the active language, for a group of `copies` equal files.
QString hashSummary(qsizetype copies);

}  // namespace DuplicateTexts
