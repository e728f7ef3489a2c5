#include "rules/conventions/NamedEntrySearch.h"

#include <QFile>
#include <dirent.h>

#include "platform/Paths.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isDotOrDotDot(const char* name) {
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

bool isFolder(int dirFd, const dirent* entry) {
    if (entry->d_type != DT_UNKNOWN) return entry->d_type == DT_DIR;
    struct stat st {};
    return fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISDIR(st.st_mode);
}

class Search {
public:
    Search(const QByteArray& name, int maxLevel) : name_(name), maxLevel_(maxLevel) {}

    // Lists the folder open on `fd` (taking ownership), whose entries sit at `level`.
    void walk(int fd, const QByteArray& path, int level) {
        DIR* dir = fdopendir(fd);
        if (dir == nullptr) {
            close(fd);
            return;
        }
        while (const dirent* entry = readdir(dir)) {
            if (isDotOrDotDot(entry->d_name)) continue;
            const QByteArray childPath = path + '/' + entry->d_name;
            if (name_ == entry->d_name) {
                // Found entries may be offered for removal: one whose text names another is left out.
                if (Paths::pathSurvivesAsText(childPath)) found_.append(QFile::decodeName(childPath));
                continue;
            }
            if (level >= maxLevel_ || !isFolder(dirfd(dir), entry)) continue;
            const int childFd = openat(dirfd(dir), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (childFd >= 0) walk(childFd, childPath, level + 1);
        }
        closedir(dir);
    }

    QStringList found() const { return found_; }

private:
    QByteArray name_;
    int maxLevel_;
    QStringList found_;
};

}  // namespace

QStringList findEntriesNamed(const QString& rootPath, const QString& name, int maxLevel) {
    if (maxLevel < 1) return {};
    const QByteArray root = QFile::encodeName(rootPath);
    const int fd = open(root.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return {};
    Search search(QFile::encodeName(name), maxLevel);
    search.walk(fd, root, 1);
    return search.found();
}
