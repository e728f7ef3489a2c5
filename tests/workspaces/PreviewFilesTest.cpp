#include <gtest/gtest.h>

#include <QBuffer>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <cstdio>
#include <unistd.h>

#include <sys/stat.h>

#include "TestFiles.h"
#include "ChildRun.h"
#include "EventLoopWait.h"
#include "QStringPrinting.h"
#include "workspaces/preview/QuickLookPreviewContent.h"
#include "workspaces/preview/QuickLookPreviewKind.h"
#include "workspaces/preview/Thumbnails.h"

namespace {

// A folder of small files of each kind the preview knows.
struct PreviewFiles {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    QString png(const QString& name, QSize size) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        EXPECT_TRUE(image.save(path(name), "PNG"));
        return path(name);
    }
    QString bytes(const QString& name, const QByteArray& content) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path(name);
    }
    QString pdf(const QString& name, int pages = 1) const {
        QPdfWriter writer(path(name));
        QPainter painter(&writer);
        for (int page = 0; page < pages; ++page) {
            if (page > 0) writer.newPage();
            painter.drawText(100, 100, QStringLiteral("Hello"));
        }
        painter.end();
        return path(name);
    }
};

// A PNG with a text chunk "key" = "value" after its header, as desktop thumbnailers write it (Qt's own
// writer would split a key that holds a colon).
QByteArray pngWithText(const QImage& image, const QByteArray& key, const QByteArray& value) {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QByteArray data = key + '\0' + value;
    const QByteArray typed = "tEXt" + data;
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : typed) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    QByteArray chunk;
    QDataStream out(&chunk, QIODevice::WriteOnly);
    out << quint32(data.size());
    out.writeRawData(typed.constData(), int(typed.size()));
    out << crc;
    // The signature (8 bytes) and the header chunk (25 bytes) come first.
    return png.left(33) + chunk + png.mid(33);
}

}  // namespace

TEST(QuickLookPreviewKind, ChoosesTheViewByContent) {
    PreviewFiles files;
    QDir(files.dir.path()).mkdir(QStringLiteral("folder"));
    const struct {
        QString path;
        QuickLookPreviewKind kind;
    } cases[] = {
        {files.png(QStringLiteral("p.png"), {40, 20}), QuickLookPreviewKind::picture},
        {files.bytes(QStringLiteral("notes.txt"), "hello\n"), QuickLookPreviewKind::text},
        {files.bytes(QStringLiteral("README"), "plain words\nmore words\n"), QuickLookPreviewKind::text},
        {files.pdf(QStringLiteral("doc.pdf")), QuickLookPreviewKind::pdf},
        {files.bytes(QStringLiteral("fake.pdf"), "not a pdf at all"), QuickLookPreviewKind::icon},
        {files.bytes(QStringLiteral("broken.png"), "\x89PNG but broken"), QuickLookPreviewKind::icon},
        {files.bytes(QStringLiteral("song.mp3"), QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00", 10)),
         QuickLookPreviewKind::media},
        {files.bytes(QStringLiteral("blob.bin"), QByteArray(64, '\0')), QuickLookPreviewKind::icon},
        {files.path(QStringLiteral("folder")), QuickLookPreviewKind::icon},
        {files.path(QStringLiteral("missing.png")), QuickLookPreviewKind::icon},
    };
    for (const auto& c : cases) EXPECT_EQ(loadQuickLookPreviewContent(c.path).kind, c.kind) << qPrintable(c.path);

    // A file the user may not read (meaningless when the tests run with every permission).
    const QString locked = files.png(QStringLiteral("locked.png"), {4, 4});
    QFile::setPermissions(locked, QFileDevice::Permissions());
    if (::access(locked.toLocal8Bit().constData(), R_OK) != 0) {
        EXPECT_EQ(loadQuickLookPreviewContent(locked).kind, QuickLookPreviewKind::icon);
    }
}

TEST(QuickLookPreviewKind, TextHeadIsCappedAndNeverEndsInAHalfCharacter) {
    PreviewFiles files;
    const QString big = files.bytes(QStringLiteral("big.txt"), QByteArray(300 * 1024, 'a'));
    EXPECT_EQ(loadQuickLookPreviewContent(big).text.size(), kTextPreviewBytes);
    // "é" is two bytes: a 5-byte head holds two of them and half of the third, which is left out.
    QFile accents(files.bytes(QStringLiteral("accents.txt"), QStringLiteral("ééé").toUtf8()));
    ASSERT_TRUE(accents.open(QIODevice::ReadOnly));
    EXPECT_EQ(textPreviewHead(accents, 5), QStringLiteral("éé"));
    EXPECT_TRUE(loadQuickLookPreviewContent(files.path(QStringLiteral("missing.txt"))).text.isEmpty());
}

// What the preview window shows is read on a worker and arrives whole: a big picture already reduced, at
// most three PDF pages already drawn, the text's head, and the size line for what shows as an icon.
TEST(QuickLookPreviewContent, ReadOnAWorkerAndReadyToShow) {
    PreviewFiles files;
    QDir(files.dir.path()).mkdir(QStringLiteral("folder"));
    const struct {
        QString path;
        QuickLookPreviewKind kind;
        QSize pictureSize;
        int pdfPages;
        QString text;
        std::optional<qint64> fileSize;
    } cases[] = {
        {files.png(QStringLiteral("wide.png"), {4800, 900}), QuickLookPreviewKind::picture, {2400, 450}, 0, {}, {}},
        {files.png(QStringLiteral("small.png"), {40, 20}), QuickLookPreviewKind::picture, {40, 20}, 0, {}, {}},
        {files.pdf(QStringLiteral("five.pdf"), 5), QuickLookPreviewKind::pdf, {}, 3, {}, {}},
        {files.pdf(QStringLiteral("one.pdf")), QuickLookPreviewKind::pdf, {}, 1, {}, {}},
        {files.bytes(QStringLiteral("notes.txt"), "hello\n"), QuickLookPreviewKind::text, {}, 0, QStringLiteral("hello\n"), {}},
        {files.bytes(QStringLiteral("fake.pdf"), "not a pdf at all"), QuickLookPreviewKind::icon, {}, 0, {}, 16},
        {files.path(QStringLiteral("folder")), QuickLookPreviewKind::icon, {}, 0, {}, std::nullopt},
        {files.path(QStringLiteral("missing.png")), QuickLookPreviewKind::icon, {}, 0, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        const QuickLookPreviewContent content = QtConcurrent::run(&loadQuickLookPreviewContent, c.path).result();
        EXPECT_EQ(content.kind, c.kind) << qPrintable(c.path);
        EXPECT_EQ(content.picture.size(), c.pictureSize.isValid() ? c.pictureSize : QSize(0, 0)) << qPrintable(c.path);
        ASSERT_EQ(content.pdfPages.size(), c.pdfPages) << qPrintable(c.path);
        for (const QImage& page : content.pdfPages) EXPECT_EQ(page.width(), QuickLookPreviewContent::kPdfPageWidth);
        EXPECT_EQ(content.text, c.text) << qPrintable(c.path);
        EXPECT_EQ(content.fileSize, c.fileSize) << qPrintable(c.path);
    }
}

// The preview and the inspector's thumbnail read a file the scan found some time ago. A pipe or a link to
// an endless device put at its path since is never opened: it shows as an icon, with no text and no
// thumbnail, and the worker reading it is free again at once.
TEST(QuickLookPreviewContent, APipeOrDeviceAtAPreviewedFilesPathIsNeverRead) {
    for (const StandIn kind : kStandIns) {
        for (const char* name : {"film.mkv", "notes.txt", "photo.png", "doc.pdf"}) {
            SCOPED_TRACE(std::string(standInName(kind)) + " at " + name);
            PreviewFiles files;
            const QString path = files.path(QString::fromLatin1(name));
            ASSERT_TRUE(placeStandIn(path, kind));
            EXPECT_TRUE(runsToEndInChild(
                [&] {
                    const QuickLookPreviewContent content = loadQuickLookPreviewContent(path);
                    return content.kind == QuickLookPreviewKind::icon && content.text.isEmpty() &&
                           !Thumbnails::decodedThumbnail(path);
                },
                20));
        }
    }
}

namespace {

// The bytes this thread has read through system calls so far (a hole in a sparse file counts: its zeros
// are read like any others).
qint64 bytesReadByThisThread() {
    QFile io(QStringLiteral("/proc/thread-self/io"));
    if (!io.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:")) return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

// The signature and header chunk of a small PNG, then a chunk that claims nearly 2 GiB.
QByteArray pngHeadBeforeAHugeChunk() {
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(16, 16, QImage::Format_RGB32).save(&buffer, "PNG");
    return png.left(33) + QByteArray("\x7f\xff\xff\xf0prVt", 8);
}

}  // namespace

// A file that only starts like a picture or a document and then runs on for a gigabyte (a sparse file
// costs no disk): the preview and the thumbnail read at most their bound of it, never on to its end, and
// it shows as its icon with its size.
TEST(QuickLookPreviewContent, AHugeFileThatOnlyStartsLikeAPictureOrADocumentIsReadOnlyUpToTheBound) {
    constexpr qint64 kSize = qint64(1) << 30;
    // Loading the shared MIME tables and the image plugins reads a little beside the file.
    constexpr qint64 kBesideTheFile = 8 * 1024 * 1024;
    const struct {
        const char* name;
        QByteArray head;
    } cases[] = {
        {"document.pdf", "%PDF-1.7\n"},
        {"photo.jpg", QByteArray("\xff\xd8\xff", 3)},
        {"picture.png", pngHeadBeforeAHugeChunk()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewFiles files;
        const QString path = files.bytes(QString::fromLatin1(c.name), c.head);
        ASSERT_TRUE(QFile::resize(path, kSize));
        EXPECT_TRUE(runsToEndInChild(
            [&] {
                const qint64 start = bytesReadByThisThread();
                const QuickLookPreviewContent content = loadQuickLookPreviewContent(path);
                const qint64 afterPreview = bytesReadByThisThread();
                const std::optional<QImage> thumbnail = Thumbnails::decodedThumbnail(path);
                const qint64 afterThumbnail = bytesReadByThisThread();
                const bool bounded = start >= 0 && afterPreview - start <= kMaxPreviewReadBytes + kBesideTheFile &&
                                     afterThumbnail - afterPreview <= kMaxPreviewReadBytes + kBesideTheFile;
                if (!bounded) {
                    std::fprintf(stderr, "%s: the preview read %lld bytes, the thumbnail %lld\n", c.name,
                                 afterPreview - start, afterThumbnail - afterPreview);
                }
                return bounded && content.kind == QuickLookPreviewKind::icon && content.fileSize == kSize &&
                       !thumbnail;
            },
            60));
    }
}

TEST(Thumbnails, DecodedPicturesFitTheLimitAndOtherFilesGiveNone) {
    PreviewFiles files;
    const std::optional<QImage> wide = Thumbnails::decodedThumbnail(files.png(QStringLiteral("w.png"), {2000, 1000}));
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->size(), QSize(960, 480));
    const std::optional<QImage> small = Thumbnails::decodedThumbnail(files.png(QStringLiteral("s.png"), {40, 20}));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->size(), QSize(40, 20));
    EXPECT_FALSE(Thumbnails::decodedThumbnail(files.bytes(QStringLiteral("t.txt"), "text")));
    EXPECT_FALSE(Thumbnails::decodedThumbnail(files.bytes(QStringLiteral("b.png"), "\x89PNG broken")));
    EXPECT_FALSE(Thumbnails::decodedThumbnail(files.path(QStringLiteral("missing.png"))));
}

TEST(Thumbnails, DesktopCacheIsUsedOnlyWhileCurrent) {
    PreviewFiles files;
    const QString cacheHome = files.path(QStringLiteral("cache"));
    const QString document = files.bytes(QStringLiteral("letter.odt"), "not a picture");
    const QString cached = Thumbnails::desktopCachePath(cacheHome, QStringLiteral("large"), document);
    EXPECT_TRUE(cached.startsWith(cacheHome + QStringLiteral("/thumbnails/large/")));
    QDir().mkpath(QFileInfo(cached).path());
    const auto writeCached = [&](qint64 mtime) {
        QImage image(256, 128, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QFile file(cached);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pngWithText(image, "Thumb::MTime", QByteArray::number(mtime)));
    };
    const qint64 mtime = QFileInfo(document).lastModified().toSecsSinceEpoch();
    writeCached(mtime);
    const std::optional<QImage> current = Thumbnails::makeThumbnail(cacheHome, document);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->size(), QSize(256, 128));
    // The file changed after the thumbnail was made: the stale thumbnail is not shown.
    writeCached(mtime - 60);
    EXPECT_FALSE(Thumbnails::makeThumbnail(cacheHome, document));
}

// The desktop's thumbnail cache is a folder of the home: a pipe or a link to an endless device where a
// thumbnail would be is no thumbnail, and the worker asking is not held.
TEST(Thumbnails, ACachedThumbnailThatIsNoFileIsNone) {
    for (const StandIn kind : {StandIn::pipe, StandIn::linkToEndlessDevice}) {
        PreviewFiles files;
        const QString cacheHome = files.path(QStringLiteral("cache"));
        const QString document = files.bytes(QStringLiteral("letter.odt"), "not a picture");
        const QString cached = Thumbnails::desktopCachePath(cacheHome, QStringLiteral("normal"), document);
        ASSERT_TRUE(placeStandIn(cached, kind));
        EXPECT_TRUE(runsToEndInChild([&] { return !Thumbnails::makeThumbnail(cacheHome, document); }, 20))
            << standInName(kind);
    }
}

TEST(Thumbnails, RequestCallsBackOnceOnTheMainThreadAndNotForAGoneReceiver) {
    PreviewFiles files;
    const QString picture = files.png(QStringLiteral("p.png"), {30, 30});
    QObject receiver;
    int calls = 0;
    std::optional<QImage> got;
    Thumbnails::requestThumbnail(picture, &receiver, [&](const std::optional<QImage>& image) {
        ++calls;
        got = image;
        EXPECT_EQ(QThread::currentThread(), receiver.thread());
    });
    ASSERT_TRUE(spinUntil([&] { return calls > 0; }));
    spinFor(50);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->size(), QSize(30, 30));

    int missingCalls = 0;
    bool missingHadImage = true;
    Thumbnails::requestThumbnail(files.path(QStringLiteral("none.png")), &receiver,
                                 [&](const std::optional<QImage>& image) {
                                     ++missingCalls;
                                     missingHadImage = image.has_value();
                                 });
    ASSERT_TRUE(spinUntil([&] { return missingCalls > 0; }));
    EXPECT_FALSE(missingHadImage);

    int goneCalls = 0;
    auto* gone = new QObject;
    Thumbnails::requestThumbnail(picture, gone, [&](const std::optional<QImage>&) { ++goneCalls; });
    delete gone;
    QThreadPool::globalInstance()->waitForDone();
    spinFor(50);
    EXPECT_EQ(goneCalls, 0);
}
