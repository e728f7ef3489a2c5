#pragma once

#include <QList>
#include <QString>
#include <optional>

// The category of a rule card and the filter of the cache workspace. `all` only filters;
// every card carries one of the other four.
enum class CleanCategoryFilter { all, browserOffice, aiAndDev, sandboxContainers, systemTemp };

// The stored text of a case, which is also its English label (and its id).
QString rawValue(CleanCategoryFilter filter);
// The case whose raw value equals `text` exactly (case-sensitive); none otherwise.
std::optional<CleanCategoryFilter> cleanCategoryFilterFromRawValue(const QString& text);
// Name of the case's symbol image.
QString symbolName(CleanCategoryFilter filter);
// Every case in declaration order.
QList<CleanCategoryFilter> allCleanCategoryFilters();

size_t qHash(CleanCategoryFilter filter, size_t seed = 0) noexcept;
