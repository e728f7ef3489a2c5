/*
 * Checks the two hashes used to find duplicates: a fast fingerprint of a file's size, head and
 * tail, and a full SHA-256 of its content. Expected values are computed separately with Qt's hash
 * over the same bytes in memory. The fingerprint can only rule files out, because files that
 * differ in the middle share it; the full hash has to settle those. Both give an empty result when
 * the file cannot be read or the running job is cancelled.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "PatternedContent.h"
#include "platform/Cancellation.h"
#include "scan/duplicates/FileHashing.h"


#include <QCryptographicHash>
#include <stop_token>

namespace {

// Builds the expected text from the size, a dash and the first 8 digest bytes as 16 hex digits.
// The digest covers the first 32,768 bytes and, with a tail, the last 32,768 appended to them; a
// 1,000-byte file is hashed whole, since left() stops at its end.
QString expectedFingerprint(const QByteArray& content, qint64 size, bool withTail) {
    QByteArray hashed = content.left(32'768);
    if (withTail) hashed += content.mid(size - 32'768, 32'768);
    const QByteArray digest = QCryptographicHash::hash(hashed, QCryptographicHash::Sha256);
    return QString::number(size) + u'-' + QString::fromLatin1(digest.left(8).toHex());
}

}  // namespace

TEST(FileHashing, FullHashIsLowerCaseSha256OfTheWholeContent) {
    HomeFixture home;
    const QByteArray content = patterned(2'500'000, 'a');  // more than two 1 MiB blocks
    const QString path = home.writeFile("Documents/big.bin", content);
    const auto hash = FileHashing::fullFileSHA256(path);
    ASSERT_TRUE(hash);
    EXPECT_EQ(*hash, QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex()));

    // An empty file is a valid input with a hash of its own, not a failed read.
    const QString empty = home.writeFile("Documents/empty", QByteArray());
    EXPECT_EQ(FileHashing::fullFileSHA256(empty),
              QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
}

// The tail is read only when it cannot overlap the head: from 65,537 bytes on.
TEST(FileHashing, FingerprintReadsTheTailFromTheThresholdOn) {
    HomeFixture home;
    struct Case {
        qint64 size;
        bool withTail;
    };
    for (const Case c : {Case{1'000, false}, Case{65'536, false}, Case{65'537, true}, Case{3'000'000, true}}) {
        const QByteArray content = patterned(c.size, 'k');
        const QString path = home.writeFile(QStringLiteral("Desktop/f%1").arg(c.size), content);
        EXPECT_EQ(FileHashing::fastFileFingerprint(path, c.size), expectedFingerprint(content, c.size, c.withTail))
            << c.size;
    }
}

TEST(FileHashing, FingerprintsTellHeadsAndTailsApartButNotMiddles) {
    HomeFixture home;
    const qint64 size = 3'000'000;
    const QByteArray base = patterned(size, 'q');
    QByteArray otherHead = base, otherTail = base, otherMiddle = base;
    otherHead[10] = 'Z';
    otherTail[size - 10] = 'Z';
    otherMiddle[size / 2] = 'Z';
    const auto fingerprint = [&](const char* name, const QByteArray& content) {
        return FileHashing::fastFileFingerprint(home.writeFile(QString::fromLatin1(name), content), size);
    };
    const auto reference = fingerprint("Desktop/base", base);
    // Without a value here, the equality expected for the middle variant could hold between two
    // empty results.
    ASSERT_TRUE(reference);
    EXPECT_NE(fingerprint("Desktop/head", otherHead), reference);
    EXPECT_NE(fingerprint("Desktop/tail", otherTail), reference);
    // Offset 1,500,000 lies outside both hashed ranges, so the fingerprints agree and only the
    // full hashes on the next line differ.
    EXPECT_EQ(fingerprint("Desktop/middle", otherMiddle), reference);
    EXPECT_NE(FileHashing::fullFileSHA256(home.path("Desktop/middle")), FileHashing::fullFileSHA256(home.path("Desktop/base")));
}

TEST(FileHashing, NothingForMissingOrUnreadableFilesOrACancelledJob) {
    HomeFixture home;
    const QString file = home.writeFile("Documents/a.bin", 100'000);
    EXPECT_FALSE(FileHashing::fastFileFingerprint(home.path("Documents/missing"), 100'000));
    EXPECT_FALSE(FileHashing::fullFileSHA256(home.path("Documents/missing")));
    // A folder opens but cannot be read.
    EXPECT_FALSE(FileHashing::fullFileSHA256(home.path("Documents")));

    // The file exists and is readable, so only the stop request can empty these results. The hash
    // functions take no token; they find it through the scope, which must be alive during the
    // calls.
    std::stop_source stop;
    stop.request_stop();
    CancellationScope scope(stop.get_token());
    EXPECT_FALSE(FileHashing::fastFileFingerprint(file, 100'000));
    EXPECT_FALSE(FileHashing::fullFileSHA256(file));
}
