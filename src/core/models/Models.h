#pragma once

// Every value type of a scan result and of the purge history.
#include "core/models/CacheSubItem.h"
#include "core/models/CleanCategoryFilter.h"
#include "core/models/DiskOverview.h"
#include "core/models/DupKeepPolicy.h"
#include "core/models/DuplicateFileGroup.h"
#include "core/models/DuplicateFileMember.h"
#include "core/models/InstalledAppItem.h"
#include "core/models/LargeFileCategory.h"
#include "core/models/LargeFileItem.h"
#include "core/models/ProjectBloatItem.h"
#include "core/models/PurgeHistoryRecord.h"
#include "core/models/SafeCacheRuleCard.h"
#include "core/models/SunburstSlice.h"
