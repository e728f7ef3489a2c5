// The ".trashinfo" files of a Trash folder, which any program of the user's can write. Reading must
// never fail hard, and what was read must survive being written and read again.
#include "FuzzScratch.h"
#include "platform/trash/TrashInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<TrashInfo> info = TrashInfoFormat::decode(text);
    if (!info) return 0;
    FUZZ_CHECK(!info->originalPath.isEmpty());
    if (!info->deletionDate) return 0;
    const std::optional<TrashInfo> again =
        TrashInfoFormat::decode(TrashInfoFormat::encode(info->originalPath, *info->deletionDate));
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->originalPath == info->originalPath);
    FUZZ_CHECK(again->deletionDate.has_value());
    // The file keeps whole seconds of local time.
    FUZZ_CHECK(TrashInfoFormat::localDateText(*again->deletionDate) ==
               TrashInfoFormat::localDateText(*info->deletionDate));
    return 0;
}
