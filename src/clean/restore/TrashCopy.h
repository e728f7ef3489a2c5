#pragma once

#include "core/history/SafeRestoreOutcome.h"
#include "core/models/PurgeHistoryRecord.h"
#include "platform/trash/PlatformTrash.h"

// Whether the item a history record points to in the Trash is still the item the purge put there. Once
// ours has left the Trash (restored by a file manager, say), the Trash may give its name to an unrelated
// item; moving that one "back" would put a stranger's file into the record's folder.
namespace TrashCopy {

// True when the record's Trash entry lies in a Trash and is not the recorded item: its .trashinfo names
// another original path or a deletion date that no change of time zone explains, or it has none and does
// not carry the purge's fallback name for the item.
bool isForeign(const PurgeHistoryRecord& record, const PlatformTrash& trash);

// True when something is at the record's Trash location: the record is kept, also when the item there
// turns out not to be ours (restore() says so), since a record is never dropped while its place is taken.
bool hasCopy(const PurgeHistoryRecord& record);

// Brings the record's item back from the Trash (see PurgeHistoryStore::safeRestoreItem): failed for a
// record that points anywhere but a direct entry of a Trash's files/ folder, notRecordedItem when the
// entry there is foreign.
SafeRestoreOutcome restore(const PurgeHistoryRecord& record, const PlatformTrash& trash);

}  // namespace TrashCopy
