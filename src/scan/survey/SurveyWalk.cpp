#include "scan/survey/SurveyWalk.h"

#include "core/measure/FolderWalk.h"
#include "core/measure/ListedEntry.h"
#include "platform/Cancellation.h"
#include "platform/files/DescriptorWait.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cctype>
#include <memory>
#include <vector>

namespace SurveyWalk {
namespace {

// Room for a few hundred names per getdents64 call.
constexpr std::size_t kListingBufferBytes = 64 * 1024;

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    if (text.size() < suffix.size()) return false;
    const std::string_view tail = text.substr(text.size() - suffix.size());
    return std::equal(tail.begin(), tail.end(), suffix.begin(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

struct FolderNode;

// What a folder's listing kept, in name order: the files handed on, and the folders walked into.
struct Item {
    std::string name;
    std::unique_ptr<FolderNode> folder;  // set for a folder
    qint64 logicalSize = 0;
    qint64 allocatedSize = 0;
    Date modified;
    FileIdentity identity;
};

struct FolderNode {
    std::vector<Item> items;
};

struct Listed {
    std::string name;
    unsigned char type;
};

// One survey walk (see FolderWalk): folders are listed on whichever threads share it, each listing
// filling its own node, and only then are the files handed on, from the finished tree in the order a
// walk on one thread meets them. So the threads change when the folders are read, never what comes
// out or in which order.
class Survey {
public:
    // A folder to list: its path, the level of its entries, and the node its items go into.
    struct Extra {
        std::string path;
        int level = 0;
        FolderNode* node = nullptr;
    };

    class Lister {
    public:
        explicit Lister(const Options& options) : options_(options) {}

        // Lists one folder into its node; false once the job is cancelled.
        bool list(int fd, Extra& folder, FolderWalk::Found<Extra>& found);
        std::size_t entries() const { return entries_; }
        void unreadable() { ++unreadable_; }
        qint64 unreadableFolders() const { return unreadable_; }

    private:
        const Options& options_;
        std::unique_ptr<char[]> buffer_{new char[kListingBufferBytes]};
        std::vector<Listed> listed_;
        std::string path_;
        std::size_t entries_ = 0;
        qint64 unreadable_ = 0;
    };

    explicit Survey(const Options& options) : options_(options) {}

    Lister lister() { return Lister(options_); }
    void share(Lister&) {}
    void helped(Lister& lister) { helpersUnreadable_.fetch_add(lister.unreadableFolders(), std::memory_order_relaxed); }

    qint64 helpersUnreadable() const { return helpersUnreadable_.load(std::memory_order_relaxed); }

private:
    const Options& options_;
    std::atomic<qint64> helpersUnreadable_{0};
};

bool Survey::Lister::list(int fd, Extra& folder, FolderWalk::Found<Extra>& found) {
    listed_.clear();
    ListedEntry::forEachEntry(fd, buffer_.get(), kListingBufferBytes, [&](const struct dirent64& entry) {
        // Hidden names are never walked.
        if (entry.d_name[0] != '.') listed_.push_back({entry.d_name, entry.d_type});
        return true;
    });
    std::sort(listed_.begin(), listed_.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
    entries_ += listed_.size();

    for (Listed& entry : listed_) {
        if (isTaskCancelled()) return false;
        if (options_.isIgnored) {
            path_ = folder.path;
            path_ += '/';
            path_ += entry.name;
            if (options_.isIgnored(QFile::decodeName(QByteArray::fromRawData(path_.data(), path_.size())))) continue;
        }
        if (isSkippedBuildName(entry.name)) continue;
        if (folder.level > kMaxLevel) continue;

        bool isFolder = entry.type == DT_DIR;
        struct stat info {};
        if (!isFolder) {
            if (entry.type != DT_REG && entry.type != DT_UNKNOWN) continue;  // links, devices, sockets
            if (::fstatat(fd, entry.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
            isFolder = S_ISDIR(info.st_mode);
            if (!isFolder && !S_ISREG(info.st_mode)) continue;
        }
        if (isFolder) {
            // Children of this folder would sit one level deeper than anything the survey looks at.
            if (folder.level + 1 > kMaxLevel || isBundleFolderName(entry.name)) continue;
            auto node = std::make_unique<FolderNode>();
            found.add(entry.name, Extra{folder.path + '/' + entry.name, folder.level + 1, node.get()});
            Item item;
            item.name = std::move(entry.name);
            item.folder = std::move(node);
            folder.node->items.push_back(std::move(item));
            continue;
        }
        // A cloud placeholder stands for a file that is not here.
        if (endsWithIgnoringCase(entry.name, ".icloud")) continue;
        if (info.st_size < options_.smallestFile &&
            static_cast<qint64>(info.st_blocks) * 512 < options_.smallestFile) {
            continue;
        }
        folder.node->items.push_back(Item{std::move(entry.name), nullptr, info.st_size,
                                          static_cast<qint64>(info.st_blocks) * 512,
                                          Date::fromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec),
                                          FileIdentity{info.st_dev, info.st_ino}});
    }
    return true;
}

// Hands on the files of a finished tree in name order, depth first; false once the job is cancelled.
bool handOn(const FolderNode& node, std::string& path, const std::function<void(const WalkedFile&)>& onFile) {
    const std::size_t folderLength = path.size();
    for (const Item& item : node.items) {
        if (isTaskCancelled()) return false;
        path.resize(folderLength);
        path += '/';
        path += item.name;
        if (item.folder) {
            if (!handOn(*item.folder, path, onFile)) return false;
            continue;
        }
        WalkedFile file;
        file.path = path;
        file.name = item.name;
        file.logicalSize = item.logicalSize;
        file.allocatedSize = item.allocatedSize;
        file.modified = item.modified;
        file.identity = item.identity;
        onFile(file);
    }
    path.resize(folderLength);
    return true;
}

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
              const std::function<void(const WalkedFile&)>& onFile, qint64* unreadableFolders) {
    if (isTaskCancelled()) return false;
    const int fd = DescriptorWait::retrying([&] { return ::open(rootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        // A root that is there but cannot be listed hides all its files; one that is gone hides nothing.
        if (unreadableFolders && errno != ENOENT && errno != ENOTDIR && errno != ELOOP) ++*unreadableFolders;
        return !isTaskCancelled();
    }
    std::string path = rootPath;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path == "/") path.clear();

    FolderNode root;
    Survey survey(options);
    Survey::Lister lister = survey.lister();
    const bool walked = FolderWalk::run(survey, lister, fd, Survey::Extra{path, 1, &root}, options.entriesBeforeHelp);
    if (unreadableFolders) *unreadableFolders += lister.unreadableFolders() + survey.helpersUnreadable();
    if (!walked || isTaskCancelled()) return false;
    return handOn(root, path, onFile);
}

}  // namespace SurveyWalk
