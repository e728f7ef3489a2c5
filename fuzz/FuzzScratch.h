#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

// A scratch folder that lives as long as the fuzzing process, for targets whose reader takes a file:
// each input is written there, read back, and the folder is emptied for the next one. It lies in
// memory (/dev/shm) where the system has it, as the stores sync what they write and a disk would make
// every input wait for it.
class FuzzScratch {
public:
    FuzzScratch() : dir_(scratchTemplate()) {
        if (!dir_.isValid()) {
            std::fprintf(stderr, "no scratch folder\n");
            std::abort();
        }
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    // Every file below the folder removed, the folder itself kept.
    void clear() const {
        QDir dir(dir_.path());
        for (const QString& name : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            QFileInfo info(dir.filePath(name));
            if (info.isDir() && !info.isSymLink()) QDir(info.filePath()).removeRecursively();
            else QFile::remove(info.filePath());
        }
    }
    // Writes `bytes` to `relative`, creating its folders; aborts when the scratch folder fails, as every
    // later input would be judged on a stale file.
    void write(const QString& relative, const QByteArray& bytes) const {
        const QString target = file(relative);
        QDir().mkpath(QFileInfo(target).path());
        QFile out(target);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            std::abort();
        }
    }

private:
    static QString scratchTemplate() {
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath();
        return base + QStringLiteral("/kestrale-fuzz-XXXXXX");
    }

    QTemporaryDir dir_;
};

// Stops the fuzzer with a message when a property the reader promises does not hold.
#define FUZZ_CHECK(condition)                                                             \
    do {                                                                                  \
        if (!(condition)) {                                                               \
            std::fprintf(stderr, "%s:%d: property failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                 \
        }                                                                                 \
    } while (false)
