#pragma once

#include <QByteArray>
#include <QSet>
#include <QString>
#include <functional>

#include "platform/files/FileIdentity.h"

// The one-pass walk of a project folder tree that finds artefact entries (dependency and build
// folders, see BloatRules). It lists each folder once with getdents64 and takes entry types from the
// listing, so an ordinary folder or file costs no stat; only an artefact is examined (one lstat).
// It never enters an artefact, a ".git" entry, a package folder, a symbolic link, or anything below
// the deepest examined level, and reports artefacts in the order a depth-first listing meets them.
// An artefact whose path does not survive the trip to text (Paths::pathSurvivesAsText) is not reported.
namespace ArtifactWalk {

struct FoundArtifact {
    QString path;            // the root path joined with the entry names, as walked
    bool isSymbolicLink = false;
    qint64 ownAllocatedBytes = 0;  // of the entry itself (st_blocks * 512), not of what it holds
    FileIdentity identity;         // of the entry itself, a link not followed
};

// Folders whose whole contents are ignored: the standardised paths of the ignore set, each also
// without its trailing "/", encoded as file-system bytes. The walk does not enter them.
class IgnoredFolders {
public:
    explicit IgnoredFolders(const QSet<QString>& ignoredSet);
    bool covers(const QByteArray& folderPath) const { return !paths_.isEmpty() && paths_.contains(folderPath); }

private:
    QSet<QByteArray> paths_;
};

// Walks the folder at `rootPath` (a standardised absolute path; a link at the root itself is
// followed) and calls `onArtifact` for every artefact entry met. Unreadable folders and entries are
// passed over. Returns false when the running job was cancelled (polled before every entry), true
// otherwise, also when the root could not be opened.
bool walk(const QString& rootPath, const IgnoredFolders& ignored,
          const std::function<void(const FoundArtifact&)>& onArtifact);

}  // namespace ArtifactWalk
