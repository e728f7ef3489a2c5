#include "core/measure/SizeWalk.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unordered_set>

#include "core/measure/FolderWalk.h"
#include "core/measure/ListedEntry.h"
#include "platform/Cancellation.h"
#include "platform/files/FileIdentity.h"

namespace SizeWalk {
namespace {

// Entries a walk goes through alone (a few milliseconds) before it asks for helpers: the small folders
// measured by the thousand, often several at once, never wake one, while a walk left alone on its
// thread with a few thousand entries already finishes sooner with them.
constexpr std::size_t kEntriesBeforeHelp = 2048;
// Room for a few hundred names per getdents64 call.
constexpr std::size_t kListingBufferBytes = 64 * 1024;

using ListedEntry::allocatedBytes;

// The hard-linked files a shared walk has counted, split so that threads seldom wait for each other.
class LinkShards {
public:
    bool firstSighting(const FileIdentity& identity) {
        Shard& shard = shards_[std::hash<FileIdentity>()(identity) % shards_.size()];
        const std::lock_guard lock(shard.mutex);
        return shard.seen.insert(identity).second;
    }

private:
    struct alignas(64) Shard {
        std::mutex mutex;
        std::unordered_set<FileIdentity> seen;
    };
    std::array<Shard, 32> shards_;
};

// One measurement: the sum of the regular files down to `maxDepth`, each hard-linked file once.
class Measure {
public:
    using Extra = int;  // the level of the folder's own entries

    // One thread's listing and its share of the total.
    class Lister {
    public:
        Lister(int maxDepth, LinkShards* links) : maxDepth_(maxDepth), links_(links) {}

        bool list(int fd, int level, FolderWalk::Found<int>& found);
        std::size_t entries() const { return entries_; }
        qint64 total() const { return total_; }
        void unreadable() { ++unreadable_; }
        qint64 unreadableFolders() const { return unreadable_; }
        qint64 foldersBeyondDepth() const { return beyondDepth_; }

        // From now on the hard-linked files are counted in `links`, which takes those seen so far.
        void shareLinks(LinkShards& links) {
            for (const FileIdentity& identity : ownLinks_) links.firstSighting(identity);
            ownLinks_.clear();
            links_ = &links;
        }

    private:
        bool firstSighting(const FileIdentity& identity) {
            return links_ ? links_->firstSighting(identity) : ownLinks_.insert(identity).second;
        }

        const int maxDepth_;
        LinkShards* links_;                           // once the walk is shared
        std::unordered_set<FileIdentity> ownLinks_;  // until then
        std::unique_ptr<char[]> buffer_{new char[kListingBufferBytes]};
        qint64 total_ = 0;
        qint64 unreadable_ = 0;
        qint64 beyondDepth_ = 0;
        std::size_t entries_ = 0;
    };

    explicit Measure(int maxDepth) : maxDepth_(maxDepth) {}

    Lister lister() { return Lister(maxDepth_, links_.get()); }
    void share(Lister& lister) {
        links_ = std::make_unique<LinkShards>();
        lister.shareLinks(*links_);
    }
    void helped(Lister& lister) {
        helpersTotal_.fetch_add(lister.total(), std::memory_order_relaxed);
        helpersUnreadable_.fetch_add(lister.unreadableFolders(), std::memory_order_relaxed);
        helpersBeyondDepth_.fetch_add(lister.foldersBeyondDepth(), std::memory_order_relaxed);
    }

    qint64 helpersTotal() const { return helpersTotal_.load(std::memory_order_relaxed); }
    qint64 helpersUnreadable() const { return helpersUnreadable_.load(std::memory_order_relaxed); }
    qint64 helpersBeyondDepth() const { return helpersBeyondDepth_.load(std::memory_order_relaxed); }

private:
    const int maxDepth_;
    std::unique_ptr<LinkShards> links_;
    std::atomic<qint64> helpersTotal_{0};
    std::atomic<qint64> helpersUnreadable_{0};
    std::atomic<qint64> helpersBeyondDepth_{0};
};

bool Measure::Lister::list(int fd, int level, FolderWalk::Found<int>& found) {
    const bool deeper = level < maxDepth_;
    return ListedEntry::forEachEntry(fd, buffer_.get(), kListingBufferBytes, [&](const struct dirent64& entry) {
        if (isTaskCancelled()) return false;
        ++entries_;
        const char* name = entry.d_name;
        const unsigned char type = entry.d_type;
        if (type == DT_LNK) return true;  // never counted, never followed
        if (type != DT_REG && type != DT_DIR && type != DT_UNKNOWN) return true;  // devices, sockets, pipes
        if (type == DT_DIR) {
            // A folder's own size never counts; its entries are one level deeper.
            if (deeper) found.add(name, level + 1);
            else ++beyondDepth_;
            return true;
        }

        struct stat st {};
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;  // vanished
        if (S_ISDIR(st.st_mode)) {
            if (deeper) found.add(name, level + 1);
            else ++beyondDepth_;
            return true;
        }
        if (!S_ISREG(st.st_mode)) return true;
        if (st.st_nlink >= 2 && !firstSighting(FileIdentity{st.st_dev, st.st_ino})) return true;
        total_ += allocatedBytes(st);
        return true;
    });
}

}  // namespace

qint64 sizeOfFolder(int folderFd, int maxDepth) { return measureFolder(folderFd, maxDepth).bytes; }

qint64 sizeOfFolder(int folderFd, int maxDepth, std::size_t entriesBeforeHelp) {
    return measureFolder(folderFd, maxDepth, entriesBeforeHelp).bytes;
}

Size measureFolder(int folderFd, int maxDepth) { return measureFolder(folderFd, maxDepth, kEntriesBeforeHelp); }

Size measureFolder(int folderFd, int maxDepth, std::size_t entriesBeforeHelp) {
    Measure measure(maxDepth);
    Measure::Lister lister = measure.lister();
    FolderWalk::run(measure, lister, folderFd, 1, entriesBeforeHelp);
    return {lister.total() + measure.helpersTotal(), lister.unreadableFolders() + measure.helpersUnreadable(),
            lister.foldersBeyondDepth() + measure.helpersBeyondDepth()};
}

}  // namespace SizeWalk
