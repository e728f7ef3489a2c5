#pragma once

#include <sys/types.h>

#include <semaphore>

// Reads that have to wait for a rotating disk pass its gate a few at a time: more readers at once
// only make the heads seek between them. Reads the page cache can answer never stop at a gate, so
// warm data is read and hashed on every core whatever disk it came from.
class DiskGate {
public:
    // Readers let through to one rotating disk at once.
    static constexpr int kReadersAtOnce = 2;

    // The gate of the disk holding the file system `device`, shared by the whole process; none for
    // solid-state storage or a file system with no block device under it (memory, network).
    static DiskGate* forDevice(dev_t device);

    // True when the block device holding the file system `device` reports a rotating disk (its
    // queue/rotational flag); false when it is solid-state or there is no such device (memory, network).
    static bool isRotating(dev_t device);

    explicit DiskGate(int readers = kReadersAtOnce) : seats_(readers) {}
    DiskGate(const DiskGate&) = delete;
    DiskGate& operator=(const DiskGate&) = delete;

    // Holds one seat for as long as it lives.
    class Pass {
    public:
        explicit Pass(DiskGate& gate) : gate_(gate) { gate_.seats_.acquire(); }
        ~Pass() { gate_.seats_.release(); }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        DiskGate& gate_;
    };

private:
    std::counting_semaphore<> seats_;
};
