#pragma once

#include <QList>
#include <QString>
#include <optional>

// The category of a large file and the filter of the large-media workspace. `all` only filters;
// every large file carries one of the other four.
enum class LargeFileCategory { all, installerArchive, videoMedia, modelDatabase, other };

// The stored text of a case, which is also its English label (and its id).
QString rawValue(LargeFileCategory category);
// The case whose raw value equals `text` exactly (case-sensitive); none otherwise.
std::optional<LargeFileCategory> largeFileCategoryFromRawValue(const QString& text);
// Name of the case's symbol image.
QString symbolName(LargeFileCategory category);
// Every case in declaration order.
QList<LargeFileCategory> allLargeFileCategories();

size_t qHash(LargeFileCategory category, size_t seed = 0) noexcept;
