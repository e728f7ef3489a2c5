// The package database's status file (and a package's file list), read as text by the applications
// survey. Whatever it holds, a size is either unknown or a byte count that fits: never negative,
// never wrapped round, and an owner is only ever a package the status lists as installed.
#include <limits>

#include "FuzzScratch.h"
#include "scan/desktop/DpkgDatabase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzScratch scratch;
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QHash<QString, qint64> installed = DpkgDatabase::parseStatus(text);
    for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
        FUZZ_CHECK(it.value() >= -1);
        FUZZ_CHECK(it.value() <= std::numeric_limits<qint64>::max() / 1024);
    }

    // The same text as the status file, and as the file list of every package it names.
    scratch.clear();
    scratch.write(QStringLiteral("dpkg/status"), text);
    for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
        const QString& name = it.key();
        if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)) || name.startsWith(u'.') ||
            QFile::encodeName(name).size() > 200) {
            continue;
        }
        scratch.write(QStringLiteral("dpkg/info/") + it.key() + QStringLiteral(".list"), text);
    }
    const DpkgDatabase db = DpkgDatabase::read(scratch.file(QStringLiteral("dpkg")));
    for (auto it = installed.cbegin(); it != installed.cend(); ++it) {
        const std::optional<qint64> bytes = db.installedBytes(it.key());
        FUZZ_CHECK(!bytes || *bytes >= 0);
    }
    for (const QByteArray& line : text.split('\n')) {
        const std::optional<QString> owner = db.ownerOf(QString::fromUtf8(line));
        FUZZ_CHECK(!owner || installed.contains(*owner));
    }
    return 0;
}
