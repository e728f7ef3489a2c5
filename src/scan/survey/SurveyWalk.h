#pragma once

#include "platform/Date.h"
#include "platform/files/FileIdentity.h"

#include <QString>
#include <QtGlobal>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// The depth-limited walk of one survey root. Names stay bytes until something is shown; each folder's
// entries are visited in byte order of their names, so equal-size ties come out the same on every run.
namespace SurveyWalk {

// Files deeper than this many levels below a root are never seen (a root's children are level 1).
inline constexpr int kMaxLevel = 6;

// What the walk knows of one regular file it keeps.
struct WalkedFile {
    std::string_view path;  // native bytes, built from the root path and the names met
    std::string_view name;
    qint64 logicalSize = 0;
    qint64 allocatedSize = 0;  // st_blocks * 512
    Date modified;
    FileIdentity identity;
};

struct Options {
    // Answers whether an item (given by its path) is on the ignore list; an ignored item and everything
    // below it is passed over. Leave empty when the ignore list is empty: no path text is built then.
    std::function<bool(const QString& path)> isIgnored;
    // Files whose logical and allocated sizes are both below this are not handed on.
    qint64 smallestFile = 0;
    // Entries the walk goes through on the caller's thread before it shares the folders still waiting
    // with the helper threads (see FolderWalk); the files come out the same, in the same order, either way.
    std::size_t entriesBeforeHelp = 2048;
};

// Walks `rootPath` (native bytes) and calls `onFile` for each regular file it keeps, in walk order,
// once the whole root has been listed. `isIgnored` may be asked from several threads at once.
// Passed over: hidden names (leading "."), symbolic links, anything that is not a regular file or a
// folder, files whose name ends in ".icloud" (cloud placeholders), items named like build and
// dependency folders (files of those names too), and the insides of bundle folders (".app" and the
// like). A missing or unreadable folder contributes nothing; when `unreadableFolders` is given, each
// folder the walk wanted to list but could not (the root included; a missing one does not count) is
// added to it, so that a result missing their files can say so. Returns false when the current job
// was cancelled, which ends the walk at once.
bool walkRoot(const std::string& rootPath, const Options& options,
              const std::function<void(const WalkedFile&)>& onFile, qint64* unreadableFolders = nullptr);

// The names whose items the survey never examines (compared as is, case-sensitive).
bool isSkippedBuildName(std::string_view name);
// Folders treated as opaque bundles: the folder is met, its insides are not walked.
bool isBundleFolderName(std::string_view name);

}  // namespace SurveyWalk
