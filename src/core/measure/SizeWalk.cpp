#include "core/measure/SizeWalk.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_set>

#include "core/measure/ListedEntry.h"
#include "core/measure/OpenFolder.h"
#include "core/measure/WalkHelpers.h"
#include "platform/Cancellation.h"
#include "platform/files/DescriptorWait.h"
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

struct PendingFolder {
    std::shared_ptr<OpenFolder> parent;
    std::string name;
    int level = 0;  // the level of the folder's own entries
};

class SharedWalk;

// One thread's share of a walk: a depth-first stack of folders still to list. Only the ancestors of
// folders on the stack are open, so a thread holds at most one descriptor per level, like a
// recursive walk.
class Walker {
public:
    Walker(int maxDepth, SharedWalk* shared, std::size_t entriesBeforeHelp = 0)
        : maxDepth_(maxDepth), entriesBeforeHelp_(entriesBeforeHelp), shared_(shared) {}

    // Lists the folder open on `fd` (taking ownership); false when the job was cancelled meanwhile.
    bool list(int fd, int level);
    // Works through the stack, and through what other threads hand over once shared; false when cancelled.
    bool drain();
    // The caller's walk, which turns shared once it is big enough.
    qint64 walkAlone(int rootFd);

    qint64 total() const { return total_; }
    std::deque<PendingFolder>& pending() { return pending_; }

private:
    bool firstSighting(const FileIdentity& identity);
    void startSharing();
    int openFolder(PendingFolder& folder);

    const int maxDepth_;
    const std::size_t entriesBeforeHelp_;
    SharedWalk* shared_;
    std::shared_ptr<SharedWalk> owned_;  // set on the caller's walker once it shares
    std::deque<PendingFolder> pending_;
    std::unordered_set<FileIdentity> linkedFiles_;  // until the walk is shared
    std::unique_ptr<char[]> buffer_{new char[kListingBufferBytes]};
    qint64 total_ = 0;
    std::size_t entries_ = 0;
};

// What the threads of one big walk have in common: folders handed over, the count of folders not
// yet listed anywhere (the walk is over when it reaches 0), the hard-linked files already counted.
class SharedWalk : public WalkHelpers::Job {
public:
    SharedWalk(int maxDepth, std::stop_token token) : maxDepth_(maxDepth), token_(std::move(token)) {}

    void help() override {
        const CancellationScope scope(token_);
        try {
            Walker walker(maxDepth_, this);
            walker.drain();
            helpersTotal_.fetch_add(walker.total(), std::memory_order_relaxed);
        } catch (...) {
            // Out of memory on a helper: the folders it held are lost, so the walk cannot end by
            // itself; stop it rather than leave the others waiting for them.
            cancel();
        }
    }

    void begin(std::size_t pending, std::unordered_set<FileIdentity>&& seen) {
        outstanding_.store(static_cast<long>(pending), std::memory_order_relaxed);
        for (const FileIdentity& identity : seen) firstSighting(identity);
    }

    bool firstSighting(const FileIdentity& identity) {
        LinkShard& shard = links_[std::hash<FileIdentity>()(identity) % links_.size()];
        const std::lock_guard lock(shard.mutex);
        return shard.seen.insert(identity).second;
    }

    // A folder was listed and `found` sub-folders of it joined the stack of the thread listing it.
    void listed(std::size_t found) {
        const long change = static_cast<long>(found) - 1;
        if (outstanding_.fetch_add(change, std::memory_order_acq_rel) + change == 0) wakeAll();
    }

    void cancel() {
        stopped_.store(true, std::memory_order_relaxed);
        wakeAll();
    }

    // Hands the shallowest waiting folders of `walker` (the biggest pieces of work) to idle threads.
    void share(Walker& walker) {
        if (idle_.load(std::memory_order_relaxed) == 0 || walker.pending().size() < 2) return;
        std::size_t given = 0;
        {
            const std::lock_guard lock(mutex_);
            const std::size_t wanted = std::min(waiting_, walker.pending().size() / 2);
            for (; given < wanted; ++given) {
                handedOver_.push_back(std::move(walker.pending().front()));
                walker.pending().pop_front();
            }
        }
        if (given == 1) wake_.notify_one();
        else if (given > 1) wake_.notify_all();
    }

    // Waits for a folder handed over; false once the walk is over or cancelled.
    bool take(Walker& walker) {
        std::unique_lock lock(mutex_);
        idle_.store(++waiting_, std::memory_order_relaxed);
        wake_.wait(lock, [this] {
            return !handedOver_.empty() || stopped_.load(std::memory_order_relaxed) ||
                   outstanding_.load(std::memory_order_acquire) == 0;
        });
        idle_.store(--waiting_, std::memory_order_relaxed);
        if (handedOver_.empty() || stopped_.load(std::memory_order_relaxed)) return false;
        walker.pending().push_back(std::move(handedOver_.front()));
        handedOver_.pop_front();
        return true;
    }

    // Lets go of the folders the waiting hand-overs hang on (see OpenFolder::release).
    void releaseHandedOver() {
        const std::lock_guard lock(mutex_);
        for (PendingFolder& folder : handedOver_) folder.parent->release();
    }

    // After every helper has left: the folders nobody listed (cancelled walk) close here.
    qint64 finish() {
        WalkHelpers::withdraw(*this);
        const std::lock_guard lock(mutex_);
        handedOver_.clear();
        return helpersTotal_.load(std::memory_order_relaxed);
    }

private:
    void wakeAll() {
        { const std::lock_guard lock(mutex_); }  // a thread between its check and its wait sees the change
        wake_.notify_all();
    }

    struct alignas(64) LinkShard {
        std::mutex mutex;
        std::unordered_set<FileIdentity> seen;
    };

    const int maxDepth_;
    const std::stop_token token_;
    std::array<LinkShard, 32> links_;
    std::atomic<long> outstanding_{0};
    std::atomic<bool> stopped_{false};
    std::atomic<qint64> helpersTotal_{0};
    std::atomic<std::size_t> idle_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::size_t waiting_ = 0;
    std::deque<PendingFolder> handedOver_;
};

bool Walker::firstSighting(const FileIdentity& identity) {
    return shared_ ? shared_->firstSighting(identity) : linkedFiles_.insert(identity).second;
}

bool Walker::list(int fd, int level) {
    std::shared_ptr<OpenFolder> self;  // opened up to the sub-folders once there is one
    auto descend = [&](const char* name) {
        if (!self) self = std::make_shared<OpenFolder>(fd);
        pending_.push_back(PendingFolder{self, std::string(name), level + 1});
    };
    const bool deeper = level < maxDepth_;
    const bool listed = ListedEntry::forEachEntry(fd, buffer_.get(), kListingBufferBytes, [&](const struct dirent64& entry) {
        if (isTaskCancelled()) return false;
        ++entries_;
        const char* name = entry.d_name;
        const unsigned char type = entry.d_type;
        if (type == DT_LNK) return true;  // never counted, never followed
        if (type != DT_REG && type != DT_DIR && type != DT_UNKNOWN) return true;  // devices, sockets, pipes
        if (type == DT_DIR) {
            // A folder's own size never counts; its entries are one level deeper.
            if (deeper) descend(name);
            return true;
        }

        struct stat st {};
        if (fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) return true;  // vanished
        if (S_ISDIR(st.st_mode)) {
            if (deeper) descend(name);
            return true;
        }
        if (!S_ISREG(st.st_mode)) return true;
        if (st.st_nlink >= 2 && !firstSighting(FileIdentity{st.st_dev, st.st_ino})) return true;
        total_ += allocatedBytes(st);
        return true;
    });
    if (!self) close(fd);
    return listed;
}

bool Walker::drain() {
    for (;;) {
        if (pending_.empty() && (shared_ == nullptr || !shared_->take(*this))) return true;
        PendingFolder folder = std::move(pending_.back());
        pending_.pop_back();
        const int fd = openFolder(folder);
        folder.parent.reset();  // the last sub-folder waiting on a folder closes it
        const std::size_t before = pending_.size();
        // An unreadable folder (or one replaced by a link meanwhile) is left out.
        if (fd >= 0 && !list(fd, folder.level)) {
            if (shared_ != nullptr) shared_->cancel();
            pending_.clear();
            return false;
        }
        if (shared_ != nullptr) {
            shared_->listed(pending_.size() - before);
            shared_->share(*this);
        } else if (entries_ >= entriesBeforeHelp_ && pending_.size() >= 2 && WalkHelpers::capacity() > 0) {
            startSharing();
        }
    }
}

// A folder that cannot be opened for lack of descriptors is not unreadable: the folders this walker
// holds open for its waiting sub-folders are let go (all but the one needed now), with those waiting
// to be handed over, and when that is not enough it waits for other walks to give some back. The
// letting go is repeated before every try, since other threads may have opened some of them again.
int Walker::openFolder(PendingFolder& folder) {
    for (int attempt = 0;; ++attempt) {
        const int fd = folder.parent->openChild(folder.name.c_str());
        if (fd >= 0 || !DescriptorWait::isOutOfDescriptors(errno)) return fd;
        for (PendingFolder& waiting : pending_) {
            if (waiting.parent != folder.parent) waiting.parent->release();
        }
        if (shared_ != nullptr) shared_->releaseHandedOver();
        if (attempt > 0 && !DescriptorWait::pause(attempt - 1)) {
            errno = EMFILE;
            return -1;
        }
    }
}

void Walker::startSharing() {
    owned_ = std::make_shared<SharedWalk>(maxDepth_, currentStopToken());
    owned_->begin(pending_.size(), std::move(linkedFiles_));
    linkedFiles_.clear();
    shared_ = owned_.get();
    WalkHelpers::offer(owned_, WalkHelpers::capacity());
}

qint64 Walker::walkAlone(int rootFd) {
    try {
        if (list(rootFd, 1)) drain();
    } catch (...) {
        // Helpers must have left before this walker's folders and shared state go away.
        if (owned_) {
            owned_->cancel();
            owned_->finish();
        }
        throw;
    }
    qint64 sum = total_;
    if (owned_) sum += owned_->finish();
    return sum;
}

}  // namespace

qint64 sizeOfFolder(int folderFd, int maxDepth) { return sizeOfFolder(folderFd, maxDepth, kEntriesBeforeHelp); }

qint64 sizeOfFolder(int folderFd, int maxDepth, std::size_t entriesBeforeHelp) {
    Walker walker(maxDepth, nullptr, entriesBeforeHelp);
    return walker.walkAlone(folderFd);
}

}  // namespace SizeWalk
