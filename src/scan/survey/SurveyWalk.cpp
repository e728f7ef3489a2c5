#include "scan/survey/SurveyWalk.h"

#include "platform/Cancellation.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace SurveyWalk {
namespace {

struct Entry {
    std::string name;
    unsigned char type;
};

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

class Walker {
public:
    Walker(const Options& options, const std::function<void(const WalkedFile&)>& onFile)
        : options_(options), onFile_(onFile) {}

    // Lists the folder open at `fd` (owned), whose path is `path_`, and visits its children at `level`.
    // Returns false once the job is cancelled.
    bool visitFolder(int fd, int level) {
        DIR* dir = ::fdopendir(fd);
        if (!dir) {
            ::close(fd);
            return true;
        }
        std::vector<Entry> entries;
        while (const dirent* item = ::readdir(dir)) {
            // Hidden names (and "." and "..") are never walked.
            if (item->d_name[0] == '.') continue;
            entries.push_back({item->d_name, item->d_type});
        }
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

        const int folderFd = ::dirfd(dir);
        const std::size_t folderLength = path_.size();
        bool goOn = true;
        for (const Entry& entry : entries) {
            if (isTaskCancelled()) {
                goOn = false;
                break;
            }
            path_.resize(folderLength);
            path_ += '/';
            path_ += entry.name;
            if (!visitItem(folderFd, entry, level)) {
                goOn = false;
                break;
            }
        }
        path_.resize(folderLength);
        ::closedir(dir);
        return goOn;
    }

    std::string path_;

private:
    bool visitItem(int folderFd, const Entry& entry, int level) {
        if (options_.isIgnored && options_.isIgnored(QFile::decodeName(QByteArray::fromRawData(path_.data(), path_.size())))) {
            return true;
        }
        if (isSkippedBuildName(entry.name)) return true;
        if (level > kMaxLevel) return true;

        bool isFolder = entry.type == DT_DIR;
        struct stat info {};
        if (!isFolder) {
            if (entry.type != DT_REG && entry.type != DT_UNKNOWN) return true;  // links, devices, sockets
            if (::fstatat(folderFd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return true;
            isFolder = S_ISDIR(info.st_mode);
            if (!isFolder && !S_ISREG(info.st_mode)) return true;
        }
        if (isFolder) return descend(folderFd, entry, level);

        // A cloud placeholder stands for a file that is not here.
        if (endsWithIgnoringCase(entry.name, ".icloud")) return true;

        WalkedFile file;
        file.path = path_;
        file.name = entry.name;
        file.logicalSize = info.st_size;
        file.allocatedSize = static_cast<qint64>(info.st_blocks) * 512;
        file.modified = Date::fromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec);
        file.identity = {info.st_dev, info.st_ino};
        onFile_(file);
        return true;
    }

    bool descend(int folderFd, const Entry& entry, int level) {
        // Children of this folder would sit one level deeper than anything the survey looks at.
        if (level + 1 > kMaxLevel) return true;
        if (isBundleFolderName(entry.name)) return true;
        const int fd = ::openat(folderFd, entry.name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return true;
        return visitFolder(fd, level + 1);
    }

    const Options& options_;
    const std::function<void(const WalkedFile&)>& onFile_;
};

}  // namespace

bool isSkippedBuildName(std::string_view name) {
    static constexpr std::array<std::string_view, 11> kNames = {
        "node_modules", ".git", ".venv", "venv", "DerivedData", "build", ".build", "Pods", "target", "dist", ".next"};
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

bool isBundleFolderName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kSuffixes = {".app", ".bundle", ".framework", ".photoslibrary",
                                                                 ".fcpbundle"};
    return std::any_of(kSuffixes.begin(), kSuffixes.end(),
                       [&](std::string_view suffix) { return endsWithIgnoringCase(name, suffix); });
}

bool walkRoot(const std::string& rootPath, const Options& options,
              const std::function<void(const WalkedFile&)>& onFile) {
    if (isTaskCancelled()) return false;
    const int fd = ::open(rootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return true;
    Walker walker(options, onFile);
    walker.path_ = rootPath;
    while (walker.path_.size() > 1 && walker.path_.back() == '/') walker.path_.pop_back();
    if (walker.path_ == "/") walker.path_.clear();
    return walker.visitFolder(fd, 1);
}

}  // namespace SurveyWalk
