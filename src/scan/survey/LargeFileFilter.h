#pragma once

#include "core/models/DuplicateFileGroup.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/SafeCacheRuleCard.h"

#include <QList>

namespace LargeFileFilter {

// At most this many large files are listed.
inline constexpr qsizetype kMaxLargeFiles = 60;

// The large files worth listing on their own: without the copies of duplicate groups and anything at
// or inside a card's sub-item (guidance included) or a bloat folder, largest first (stable, so equal
// sizes keep walk order), at most 60.
QList<LargeFileItem> filterLargeFiles(QList<LargeFileItem> rawFiles, const QList<DuplicateFileGroup>& groups,
                                      const QList<SafeCacheRuleCard>& cards, const QList<ProjectBloatItem>& bloats);

}  // namespace LargeFileFilter
