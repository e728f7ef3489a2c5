#include "scan/duplicates/SharedContentHashing.h"

#include "platform/Cancellation.h"
#include "scan/duplicates/HashingIO.h"

#include <fcntl.h>

#include <cstring>
#include <memory>

namespace SharedContentHashing {
namespace {

struct OpenFile {
    std::size_t slot;  // position in the caller's list
    HashingIO::FileDescriptor file;
    std::unique_ptr<unsigned char[]> block;
    qint64 got = 0;  // bytes of the current step
};

// Files whose content so far is equal, with the digest of that content.
struct EqualSet {
    std::vector<OpenFile*> files;
    HashingIO::Sha256 digest;
};

bool sameBlock(const OpenFile& a, const OpenFile& b) {
    return a.got == b.got && std::memcmp(a.block.get(), b.block.get(), static_cast<size_t>(a.got)) == 0;
}

// Splits the readable files of `files` by the block they just read, keeping the order they came in.
std::vector<std::vector<OpenFile*>> splitByBlock(const std::vector<OpenFile*>& files) {
    std::vector<std::vector<OpenFile*>> splits;
    for (OpenFile* file : files) {
        if (file->got < 0) continue;  // a failed read leaves the file out, as an unreadable file
        auto match = splits.begin();
        while (match != splits.end() && !sameBlock(*match->front(), *file)) ++match;
        if (match == splits.end()) splits.push_back({file});
        else match->push_back(file);
    }
    return splits;
}

}  // namespace

std::vector<std::optional<QString>> sharedContentSHA256(const std::vector<const char*>& paths) {
    std::vector<std::optional<QString>> hashes(paths.size());
    if (paths.size() < 2 || paths.size() > kMaxFilesSideBySide) return hashes;

    std::vector<OpenFile> open;
    open.reserve(paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        HashingIO::FileDescriptor file(paths[i]);
        if (file.fd < 0) continue;
        ::posix_fadvise(file.fd, 0, 0, POSIX_FADV_SEQUENTIAL);
        open.push_back({i, std::move(file), std::make_unique<unsigned char[]>(kBlock)});
    }

    std::vector<EqualSet> sets;
    if (open.size() >= 2) {
        EqualSet all;
        for (OpenFile& file : open) all.files.push_back(&file);
        if (!all.digest.ok) return hashes;
        sets.push_back(std::move(all));
    }

    while (!sets.empty()) {
        if (isTaskCancelled()) return std::vector<std::optional<QString>>(paths.size());
        std::vector<EqualSet> next;
        for (EqualSet& set : sets) {
            for (OpenFile* file : set.files) file->got = HashingIO::readUpTo(file->file.fd, file->block.get(), kBlock);
            std::vector<std::vector<OpenFile*>> splits = splitByBlock(set.files);
            for (std::size_t k = 0; k < splits.size(); ++k) {
                if (splits[k].size() < 2) continue;  // content nobody else has
                // Every split continues from the digest so far: the last one takes it over, the others
                // start from copies made before it moves.
                const bool last = k + 1 == splits.size();
                EqualSet part{std::move(splits[k]), last ? std::move(set.digest) : set.digest.copy()};
                const OpenFile& first = *part.files.front();
                if (first.got == 0) {  // every file of the set ended here, equal to the last byte
                    const QString hash = part.digest.finalHex();
                    if (hash.isEmpty()) continue;
                    for (const OpenFile* file : part.files) hashes[file->slot] = hash;
                    continue;
                }
                part.digest.update(first.block.get(), first.got);
                next.push_back(std::move(part));
            }
        }
        sets = std::move(next);
    }
    return hashes;
}

}  // namespace SharedContentHashing
