#pragma once

#include <QFile>
#include <QIODevice>

// A read-only view of an open file that hands out at most `budget` bytes in all, wherever they are read
// from; every read after that fails. A decoder fed through it (a PDF library, an image reader) gives up
// on a file it would otherwise read without end, such as a huge sparse file that starts like a document,
// instead of holding its worker for minutes. The file must stay open while the device is used.
class BoundedReadDevice : public QIODevice {
public:
    BoundedReadDevice(QFile& file, qint64 budget);

    bool isSequential() const override { return false; }
    qint64 size() const override;

    // A read asked for more than the budget allowed: what was decoded may be incomplete.
    bool exhausted() const { return exhausted_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile& file_;
    qint64 budget_;
    qint64 read_ = 0;
    bool exhausted_ = false;
};
