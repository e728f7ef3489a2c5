#include "workspaces/preview/BoundedReadDevice.h"

#include <cerrno>
#include <unistd.h>

BoundedReadDevice::BoundedReadDevice(QFile& file, qint64 budget) : file_(file), budget_(budget) {
    // Unbuffered: no read-ahead is taken from the budget for bytes nobody asked for.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 BoundedReadDevice::size() const { return file_.size(); }

qint64 BoundedReadDevice::readData(char* data, qint64 maxSize) {
    if (maxSize <= 0) return 0;
    const qint64 left = budget_ - read_;
    if (left <= 0) {
        exhausted_ = true;
        return -1;
    }
    const qint64 wanted = qMin(maxSize, left);
    // Read at this device's own position: the decoder seeks it, not the file.
    ssize_t got = 0;
    do {
        got = ::pread(file_.handle(), data, size_t(wanted), off_t(pos()));
    } while (got < 0 && errno == EINTR);
    if (got < 0) return -1;
    read_ += got;
    // The budget cut this read short of what the file holds: the decoder sees a file that ends here.
    if (wanted < maxSize && pos() + got < size()) exhausted_ = true;
    return got;
}
