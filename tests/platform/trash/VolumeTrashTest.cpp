// Items on other mounted file systems go to their volume's own Trash.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ForkedChild.h"
#include "HomeFixture.h"
#include "TestFiles.h"
#include "platform/Paths.h"
#include "platform/text/Decimal.h"
#include "platform/trash/PlatformTrash.h"

namespace {

const QString kUid = Decimal::text(static_cast<qint64>(::getuid()));

// A fixture home whose folder "volume" counts as the top of another mounted file system.
struct InjectedVolume {
    HomeFixture home;
    QString top = home.root() + QStringLiteral("/volume");
    PlatformTrash trash = PlatformTrash(home.dataHome()).withTopDirLookup([top = top](const QString& path) {
        return Paths::isSameOrInside(path, top) ? std::optional<QString>(top) : std::nullopt;
    });
};

mode_t modeOf(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

}  // namespace

TEST(VolumeTrash, AnItemGoesToItsVolumesTrashNamedRelativeToTheTop) {
    enum class Shared { none, sticky, notSticky, link };
    const struct {
        const char* what;
        Shared shared;
        QString trashDir;  // relative to the top
    } cases[] = {
        {"no shared folder", Shared::none, ".Trash-" + kUid},
        {"a sticky shared folder", Shared::sticky, ".Trash/" + kUid},
        {"a shared folder without the sticky bit", Shared::notSticky, ".Trash-" + kUid},
        {"a shared folder that is a link", Shared::link, ".Trash-" + kUid},
    };
    for (const auto& c : cases) {
        InjectedVolume v;
        const QString item = v.top + QStringLiteral("/Media/clip 1.mov");
        HomeFixture::writeBytes(item, "clip");
        if (c.shared == Shared::sticky || c.shared == Shared::notSticky) {
            QDir().mkpath(v.top + "/.Trash");
            ::chmod(QFile::encodeName(v.top + "/.Trash").constData(), c.shared == Shared::sticky ? 01777 : 0777);
        } else if (c.shared == Shared::link) {
            QDir().mkpath(v.home.root() + "/sticky");
            ::chmod(QFile::encodeName(v.home.root() + "/sticky").constData(), 01777);
            ASSERT_TRUE(QFile::link(v.home.root() + "/sticky", v.top + "/.Trash"));
        }

        const TrashMoveResult moved = v.trash.moveToTrash(item);
        const QString trashDir = v.top + u'/' + c.trashDir;
        ASSERT_TRUE(moved.ok()) << c.what << " errno " << moved.errorNumber;
        EXPECT_EQ(*moved.landedPath, trashDir + QStringLiteral("/files/clip 1.mov")) << c.what;
        EXPECT_EQ(modeOf(trashDir) & 07777, 0700u) << c.what;
        EXPECT_TRUE(readAll(trashDir + QStringLiteral("/info/clip 1.mov.trashinfo")).contains("\nPath=Media/clip%201.mov\n"))
            << c.what;
        EXPECT_TRUE(QDir(v.trash.filesDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << c.what;
        EXPECT_EQ(v.trash.trashDirOfEntry(*moved.landedPath), trashDir) << c.what;
        EXPECT_EQ(v.trash.originalPathOf(*moved.landedPath), item) << c.what;

        EXPECT_EQ(v.trash.restore(*moved.landedPath, item), 0) << c.what;
        EXPECT_EQ(readAll(item), QByteArray("clip")) << c.what;
        EXPECT_FALSE(existsNoFollow(trashDir + QStringLiteral("/info/clip 1.mov.trashinfo"))) << c.what;
    }
}

TEST(VolumeTrash, ListingMeasuringAndEmptyingCoverTheVolumeTrashesGiven) {
    InjectedVolume v;
    v.home.writeFile(QStringLiteral("Downloads/near.bin"), 5000);
    HomeFixture::writeBytes(v.top + QStringLiteral("/far.bin"), QByteArray(9000, 'f'));
    ASSERT_TRUE(v.trash.moveToTrash(v.home.path(QStringLiteral("Downloads/near.bin"))).ok());
    const auto far = v.trash.moveToTrash(v.top + QStringLiteral("/far.bin"));
    ASSERT_TRUE(far.ok());
    const QString volumeTrash = *v.trash.trashDirOfEntry(*far.landedPath);

    EXPECT_EQ(v.trash.entries().size(), 1) << "the home Trash alone";
    const PlatformTrash both = v.trash.withVolumeTrashes({volumeTrash});
    EXPECT_EQ(both.trashDirs(), (QStringList{v.trash.trashDir(), volumeTrash}));
    QStringList names;
    for (const TrashEntry& e : both.entries()) names << e.name;
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("far.bin"), QStringLiteral("near.bin")}));
    EXPECT_EQ(both.measureFiles(), HomeFixture::allocatedSize(v.trash.filesDir() + QStringLiteral("/near.bin")) +
                                       HomeFixture::allocatedSize(*far.landedPath));
    EXPECT_EQ(both.empty(), (TrashEmptyResult{2, 0}));
    EXPECT_TRUE(both.entries().isEmpty());
    EXPECT_TRUE(QDir(volumeTrash + QStringLiteral("/info")).isEmpty());
}

TEST(VolumeTrash, OnlyADirectEntryOfATrashFilesFolderIsATrashEntry) {
    InjectedVolume v;
    const QString home = v.trash.trashDir();
    const QString volume = v.top + QStringLiteral("/.Trash-") + kUid;
    const QString lookalike = v.home.home() + QStringLiteral("/.Trash-") + kUid;  // same shape, not a volume top
    const struct {
        QString path;
        std::optional<QString> trashDir;
    } cases[] = {
        {home + "/files/a.txt", home},
        {volume + "/files/a.txt", volume},
        {home, std::nullopt},
        {home + "/files", std::nullopt},
        {home + "/info", std::nullopt},
        {home + "/info/a.txt.trashinfo", std::nullopt},
        {home + "/files/Folder/inner.txt", std::nullopt},
        {home + "/files/../info", std::nullopt},
        {home + "/files/./a.txt", std::nullopt},
        {lookalike + "/files/a.txt", std::nullopt},
        {v.home.path("Documents/a.txt"), std::nullopt},
        {"relative/files/a.txt", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(v.trash.trashDirOfEntry(c.path), c.trashDir) << c.path.toStdString();
}

TEST(VolumeTrash, AMountedVolumeGetsItsOwnTrash) {
    HomeFixture home;
    const QString mountPoint = home.root() + QStringLiteral("/mnt");
    QDir().mkpath(mountPoint);
    // A private mount namespace in a child: the tmpfs is seen by nobody else and vanishes with the child.
    const auto answer = ForkedChild::run([&]() -> QByteArray {
        if (::unshare(CLONE_NEWNS) != 0) return "skip: cannot make a mount namespace";
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return "skip: cannot make mounts private";
        if (::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=8m,mode=0755") != 0) {
            return "skip: cannot mount a tmpfs";
        }
        const QString item = mountPoint + QStringLiteral("/sub/f.txt");
        HomeFixture::writeBytes(item, "far");
        const PlatformTrash trash(home.dataHome());  // the machine's own mount lookup
        const TrashMoveResult moved = trash.moveToTrash(item);
        QByteArray report;
        if (!moved.ok()) return "move failed: errno " + QByteArray::number(moved.errorNumber);
        report += "landed " + QFile::encodeName(*moved.landedPath) + '\n';
        report += "info " + readAll(mountPoint + "/.Trash-" + kUid + "/info/f.txt.trashinfo").split('\n').value(1) + '\n';
        report += "original " + QFile::encodeName(trash.originalPathOf(*moved.landedPath).value_or("none")) + '\n';
        const int restored = trash.restore(*moved.landedPath, item);
        report += "restore " + QByteArray::number(restored) + ' ' + readAll(item) + '\n';
        ::umount(QFile::encodeName(mountPoint).constData());
        return report;
    });
    ASSERT_TRUE(answer.has_value());
    if (answer->startsWith("skip: ")) GTEST_SKIP() << answer->mid(6).constData();
    const QByteArray expected = "landed " + QFile::encodeName(mountPoint + "/.Trash-" + kUid + "/files/f.txt") + '\n' +
                                "info Path=sub/f.txt\n" + "original " + QFile::encodeName(mountPoint + "/sub/f.txt") +
                                '\n' + "restore 0 far\n";
    EXPECT_EQ(answer->toStdString(), expected.toStdString());
    EXPECT_TRUE(QDir(mountPoint).isEmpty()) << "the volume was the child's alone";
}
