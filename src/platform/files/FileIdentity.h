#pragma once

#include <sys/types.h>

#include <cstddef>
#include <functional>

// File system identity of a file: every hard link of one file shares it, so walks that must count a
// file once remember these.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

template <>
struct std::hash<FileIdentity> {
    std::size_t operator()(const FileIdentity& identity) const noexcept {
        return std::hash<unsigned long long>()(static_cast<unsigned long long>(identity.inode)) ^
               (std::hash<unsigned long long>()(static_cast<unsigned long long>(identity.device)) << 1);
    }
};
