#include "scan/survey/SurveyWalk.h"

#include "core/measure/ListedEntry.h"
#include "core/measure/OpenFolder.h"
#include "core/measure/WalkHelpers.h"
#include "platform/Cancellation.h"
#include "platform/files/DescriptorWait.h"
#include "platform/files/OwnedFd.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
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

// A folder still to list: its entries sit at `level`, and its items go into `node`.
struct Task {
    std::shared_ptr<OpenFolder> parent;  // none for the root, which is open already
    OwnedFd root;
    std::string name;
    std::string path;
    int level = 0;
    FolderNode* node = nullptr;
};

struct Listed {
    std::string name;
    unsigned char type;
};

// One walk: folders are listed on whichever threads share it, each listing filling its own node, and
// only then are the files handed on, from the finished tree in the order a walk on one thread meets
// them. So the threads change when the folders are read, never what comes out or in which order.
class SharedSurvey : public WalkHelpers::Job, public std::enable_shared_from_this<SharedSurvey> {
public:
    SharedSurvey(const Options& options, std::stop_token token) : options_(options), token_(std::move(token)) {}

    void help() override {
        const CancellationScope scope(token_);
        try {
            work(nullptr);
        } catch (...) {
            failed_.store(true, std::memory_order_relaxed);
            stop();
        }
    }

    // The caller's share; asks for helpers once it has gone through enough entries with folders waiting.
    void walk(Task root) {
        {
            const std::lock_guard lock(mutex_);
            tasks_.push_back(std::move(root));
            outstanding_ = 1;
        }
        try {
            work(this);
        } catch (...) {
            stop();
            finish();
            throw;
        }
        finish();
        if (failed_.load(std::memory_order_relaxed)) throw std::bad_alloc();
    }

    bool stopped() const { return stopped_.load(std::memory_order_relaxed); }

private:
    void stop() {
        stopped_.store(true, std::memory_order_relaxed);
        { const std::lock_guard lock(mutex_); }  // a thread between its check and its wait sees the change
        wake_.notify_all();
    }

    void finish() {
        if (helping_) WalkHelpers::withdraw(*this);
        const std::lock_guard lock(mutex_);
        tasks_.clear();
    }

    // Lists folders until none is left anywhere (or the job is cancelled). `caller` is set on the
    // caller's thread, which decides when to ask for help.
    void work(SharedSurvey* caller) {
        std::unique_ptr<char[]> buffer(new char[kListingBufferBytes]);
        std::vector<Task> found;
        std::size_t entries = 0;
        for (;;) {
            Task task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return !tasks_.empty() || outstanding_ == 0 || stopped(); });
                if (stopped() || tasks_.empty()) return;
                task = std::move(tasks_.back());
                tasks_.pop_back();
            }
            found.clear();
            if (!list(task, found, buffer.get(), entries)) {
                stop();
                return;
            }
            bool offerHelp = false;
            bool wakeAll = false;
            {
                const std::lock_guard lock(mutex_);
                // Pushed in reverse, so the first folder by name is the next taken: the walk reads the
                // tree roughly in the order it is handed on.
                for (auto it = found.rbegin(); it != found.rend(); ++it) tasks_.push_back(std::move(*it));
                outstanding_ += found.size();
                --outstanding_;
                offerHelp = caller != nullptr && !helping_ && entries >= options_.entriesBeforeHelp &&
                            tasks_.size() >= 2 && WalkHelpers::capacity() > 0;
                if (offerHelp) helping_ = true;
                wakeAll = outstanding_ == 0 || found.size() > 1;
            }
            if (wakeAll) wake_.notify_all();
            else if (found.size() == 1) wake_.notify_one();
            if (offerHelp) WalkHelpers::offer(shared_from_this(), WalkHelpers::capacity());
        }
    }

    // Lists one folder into its node; false once the job is cancelled.
    bool list(Task& task, std::vector<Task>& found, char* buffer, std::size_t& entries) {
        const int fd = task.parent
                           ? DescriptorWait::retrying([&] { return task.parent->openChild(task.name.c_str()); })
                           : task.root.release();
        task.parent.reset();  // the last sub-folder waiting on a folder closes it
        if (fd < 0) return true;  // unreadable, or replaced by a link meanwhile: left out

        std::vector<Listed> listed;
        ListedEntry::forEachEntry(fd, buffer, kListingBufferBytes, [&](const struct dirent64& entry) {
            // Hidden names are never walked.
            if (entry.d_name[0] != '.') listed.push_back({entry.d_name, entry.d_type});
            return true;
        });
        std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.name < b.name; });
        entries += listed.size();

        std::shared_ptr<OpenFolder> self;  // kept open for the sub-folders once there is one
        std::string path;
        bool goOn = true;
        for (Listed& entry : listed) {
            if (isTaskCancelled()) {
                goOn = false;
                break;
            }
            if (options_.isIgnored) {
                path = task.path;
                path += '/';
                path += entry.name;
                if (options_.isIgnored(QFile::decodeName(QByteArray::fromRawData(path.data(), path.size())))) continue;
            }
            if (isSkippedBuildName(entry.name)) continue;
            if (task.level > kMaxLevel) continue;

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
                if (task.level + 1 > kMaxLevel || isBundleFolderName(entry.name)) continue;
                if (!self) self = std::make_shared<OpenFolder>(fd);
                auto node = std::make_unique<FolderNode>();
                Task child{self, OwnedFd(), entry.name, task.path + '/' + entry.name, task.level + 1, node.get()};
                Item folder;
                folder.name = std::move(entry.name);
                folder.folder = std::move(node);
                task.node->items.push_back(std::move(folder));
                found.push_back(std::move(child));
                continue;
            }
            // A cloud placeholder stands for a file that is not here.
            if (endsWithIgnoringCase(entry.name, ".icloud")) continue;
            if (info.st_size < options_.smallestFile &&
                static_cast<qint64>(info.st_blocks) * 512 < options_.smallestFile) {
                continue;
            }
            task.node->items.push_back(Item{std::move(entry.name), nullptr, info.st_size,
                                            static_cast<qint64>(info.st_blocks) * 512,
                                            Date::fromUnix(info.st_mtim.tv_sec, info.st_mtim.tv_nsec),
                                            FileIdentity{info.st_dev, info.st_ino}});
        }
        if (!self) ::close(fd);
        return goOn;
    }

    const Options& options_;
    const std::stop_token token_;
    std::atomic<bool> stopped_{false};
    std::atomic<bool> failed_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Task> tasks_;
    std::size_t outstanding_ = 0;  // folders taken or waiting, not yet listed
    bool helping_ = false;
};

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
              const std::function<void(const WalkedFile&)>& onFile) {
    if (isTaskCancelled()) return false;
    const int fd = DescriptorWait::retrying([&] { return ::open(rootPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) return !isTaskCancelled();
    std::string path = rootPath;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path == "/") path.clear();

    FolderNode root;
    {
        const auto survey = std::make_shared<SharedSurvey>(options, currentStopToken());
        survey->walk(Task{nullptr, OwnedFd(fd), std::string(), path, 1, &root});
        if (survey->stopped() || isTaskCancelled()) return false;
    }
    return handOn(root, path, onFile);
}

}  // namespace SurveyWalk
