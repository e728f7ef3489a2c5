#pragma once

#include <QFlags>

// The result lists of a scan, as flags: which lists one publication of the scanner touched, so that a
// view of some of them can leave the others' publications alone.
enum class ResultList : unsigned {
    ruleCards = 1u << 0,
    projectBloats = 1u << 1,
    duplicateGroups = 1u << 2,
    sunburstSlices = 1u << 3,
    largeFiles = 1u << 4,
    installedApps = 1u << 5,
};
Q_DECLARE_FLAGS(ResultLists, ResultList)
Q_DECLARE_OPERATORS_FOR_FLAGS(ResultLists)
