// user-dirs.dirs, a shell fragment in the home that any program of the user's (or the user) edits by
// hand. Every folder it yields must lie strictly inside the home: the survey walks them and the explorer
// protects them, so a value naming "/" or another user's home would hand those to both.
#include "FuzzScratch.h"
#include "platform/Paths.h"
#include "platform/dirs/UserDirs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzScratch scratch;
    const QString home = scratch.file(QStringLiteral("home"));
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto check = [&](const QList<UserDirs::Entry>& entries) {
        for (const UserDirs::Entry& entry : entries) {
            FUZZ_CHECK(!entry.key.isEmpty());
            if (entry.path.isEmpty()) continue;
            FUZZ_CHECK(entry.path != home);
            FUZZ_CHECK(Paths::isSameOrInside(entry.path, home));
            FUZZ_CHECK(Paths::standardizedPath(entry.path) == entry.path);
        }
        for (const char* key : {"DESKTOP", "DOWNLOAD", "DOCUMENTS", "PICTURES", "MUSIC", "VIDEOS"}) {
            const QString folder = UserDirs::folderFor(entries, QString::fromLatin1(key), home, QStringLiteral("Desktop"));
            FUZZ_CHECK(folder.isEmpty() || (folder != home && Paths::isSameOrInside(folder, home)));
        }
    };
    const UserDirs::File parsed = UserDirs::parse(text, home);
    check(parsed.entries);
    FUZZ_CHECK(!parsed.unreadable);
    // The same text read from its file: the reader and the parser agree, up to the reader's size cap
    // (a larger file is unreadable and names nothing).
    scratch.write(QStringLiteral("home/.config/user-dirs.dirs"), text);
    const UserDirs::File read = UserDirs::read(home);
    const bool whole = text.size() <= UserDirs::kMaxFileBytes;
    FUZZ_CHECK(read.unreadable == !whole);
    FUZZ_CHECK(read.entries == (whole ? parsed.entries : QList<UserDirs::Entry>()));
    FUZZ_CHECK(read.unclear == (whole && parsed.unclear));
    return 0;
}
