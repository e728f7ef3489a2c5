/*
 * Runs the home survey over fixture homes and checks what one walk yields: large files, duplicate
 * groups and chart slices. The folders walked come from the user's folder settings, or from the
 * defaults where no setting names one, and a file met from two of them must count once. Results
 * feed each other: a file in a duplicate group is not listed as a large file too, and one covered
 * by a cache card is hidden from that list. Other cases cover ignored places, names that text
 * cannot express exactly, translated folder labels and cancellation.
 */
#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "LanguageScope.h"
#include "Ids.h"
#include "PatternedContent.h"
#include "RawNames.h"
#include "platform/Cancellation.h"
#include "scan/survey/HomeFileSurvey.h"
#include "scan/survey/SurveyRoots.h"

#include <QDir>
#include <QMap>
#include <QSet>
#include <QStringList>

namespace {

// Big enough to be listed as a large file. Tests add 4,096 or 8,192 bytes where two files need a
// definite order by size.
constexpr qint64 kLarge = 25'000'000;

Date daysAgo(double days) { return Date{Date::now().secondsSince2001 - days * 86'400.0}; }

// Only the home is required; a test passes just the inputs it is about, in the helper's own order.
// The keep policy is fixed to prefer copies outside Downloads, which the expected first member of
// a group depends on.
HomeFileSurvey::SurveyResult survey(const HomeFixture& home, const QSet<QString>& installed = {},
                                    const QSet<QString>& ignored = {}, const QList<SafeCacheRuleCard>& cards = {},
                                    const QList<ProjectBloatItem>& bloats = {}) {
    return HomeFileSurvey::scanSunburstLargeFilesAndDuplicates(QUrl::fromLocalFile(home.home()), home.home(), cards,
                                                               bloats, installed, ignored,
                                                               DupKeepPolicy::preferNonDownloads);
}

}  // namespace

TEST(HomeFileSurvey, LargeFilesDuplicatesAndChartFromOneWalk) {
    HomeFixture home;
    const QByteArray twin = patterned(kLarge, 't');
    // The extra 8,192 bytes make this the larger installer, so it comes first in the list. Both
    // installers are 20 days old, which leaves the folder as the difference that decides the
    // selection below.
    home.writeFile("Downloads/Slack-4.33.73-macOS.dmg", kLarge + 8192, 'd', daysAgo(20));
    home.writeFile("Desktop/Slack.dmg", kLarge, 'e', daysAgo(20));
    home.writeFile("Movies/twin.mov", twin, daysAgo(3));
    home.writeFile("Downloads/twin.mov", twin, daysAgo(9));
    home.writeFile("Documents/small-a.pdf", patterned(3'000'000, 's'));
    home.writeFile("Documents/sub/small-b.pdf", patterned(3'000'000, 's'));
    home.writeFile("Documents/notes.txt", 5'000);

    // The installed name is lower case while the file is called "Slack-4.33.73-macOS.dmg", so the
    // match has to ignore case and the version and platform parts of the name.
    const auto result = survey(home, {QStringLiteral("slack")});

    // The twins free 25,000,000 bytes and the small pair 3,000,000, which fixes the order of the
    // groups.
    ASSERT_EQ(result.duplicateGroups.size(), 2);
    const DuplicateFileGroup& twins = result.duplicateGroups[0];
    EXPECT_EQ(twins.members[0].id, home.path("Movies/twin.mov"));  // outside Downloads stays
    EXPECT_EQ(twins.members[0].folderName, QStringLiteral("~/Movies"));
    EXPECT_EQ(twins.reclaimableBytes(), kLarge);
    EXPECT_EQ(result.duplicateGroups[1].eachSizeBytes, 3'000'000);

    // Duplicate copies are not listed again as large files; the installer on the Desktop is no match.
    ASSERT_EQ(ids(result.largeFiles),
              (QStringList{home.path("Downloads/Slack-4.33.73-macOS.dmg"), home.path("Desktop/Slack.dmg")}));
    const LargeFileItem& match = result.largeFiles[0];
    // Selected in advance because three things hold together: the app is installed, the file is in
    // Downloads, and its 20 days are more than 14. The Desktop installer, equally old, stays
    // unselected and is left to a manual check.
    EXPECT_TRUE(match.isSelected);
    EXPECT_EQ(match.verificationBadge, QStringLiteral("Installed App Match (>14d in Downloads)"));
    EXPECT_EQ(match.category, LargeFileCategory::installerArchive);
    EXPECT_EQ(match.categoryTag, QStringLiteral("Installers & Archives"));
    EXPECT_EQ(match.displayPath, QStringLiteral("Downloads"));  // right in the folder: its label alone
    // A large file counts with the space it takes on disk, not with its length, so the expected
    // value is asked of the file system.
    EXPECT_EQ(match.sizeBytes, HomeFixture::allocatedSize(home.path("Downloads/Slack-4.33.73-macOS.dmg")));
    EXPECT_EQ(match.url, QUrl::fromLocalFile(match.id));
    EXPECT_EQ(match.name, QStringLiteral("Slack-4.33.73-macOS.dmg"));
    EXPECT_FALSE(match.isCloneCandidate);
    EXPECT_FALSE(result.largeFiles[1].isSelected);
    EXPECT_EQ(result.largeFiles[1].verificationBadge, QStringLiteral("Disk Image / Installer (Manual Check)"));

    EXPECT_EQ(ids(result.slices), (QStringList{"sunburst-dups", "sunburst-large"}));
    // The slice for duplicates points to the kept copy of the first group.
    EXPECT_EQ(result.slices[0].url, QUrl::fromLocalFile(home.path("Movies/twin.mov")));
    EXPECT_EQ(result.slices[1].sizeBytes, result.largeFiles[0].sizeBytes + result.largeFiles[1].sizeBytes);
}

TEST(HomeFileSurvey, WithoutDownloadsTheHomeIsWalkedFirstAndFilesCountOnce) {
    HomeFixture home;
    // With Downloads gone the home itself becomes the first root, so files under Desktop and
    // Documents are met twice: once from the home and once from their own folder.
    QDir(home.path("Downloads")).removeRecursively();
    // A font inside a projects folder is no duplicate candidate; it is met from the home root and
    // again from Desktop, and listed once, under the first root that met it.
    home.writeFile("Desktop/projects/site/Big.ttf", kLarge, 'f');
    const QByteArray content = patterned(3'100'000, 'c');
    home.writeFile("Documents/a.bin", content);
    home.writeFile("Documents/b.bin", content);
    home.writeFile("loose.iso", kLarge, 'i');

    const auto result = survey(home);
    ASSERT_EQ(ids(result.largeFiles), (QStringList{home.path("Desktop/projects/site/Big.ttf"), home.path("loose.iso")}));
    // The label names the root that met the file first, then only the folder directly holding it;
    // Desktop and projects in between are left out.
    EXPECT_EQ(result.largeFiles[0].displayPath, QStringLiteral("home · site"));
    EXPECT_EQ(result.largeFiles[1].displayPath, QStringLiteral("home"));
    ASSERT_EQ(result.duplicateGroups.size(), 1);
    // Each copy is met from two roots, yet the group has two members and not four: the second
    // meeting of the same file adds nothing.
    EXPECT_EQ(result.duplicateGroups[0].members.size(), 2);
}

TEST(HomeFileSurvey, HardLinksAndIgnoredPlacesAreLeftOut) {
    HomeFixture home;
    const QByteArray content = patterned(3'200'000, 'h');
    home.writeFile("Documents/a.bin", content);
    home.hardLink("Documents/a.bin", "Desktop/a-link.bin");
    home.writeFile("Documents/private/b.bin", content);
    home.writeFile("Movies/c.bin", content);

    const auto all = survey(home);
    ASSERT_EQ(all.duplicateGroups.size(), 1);
    EXPECT_EQ(all.duplicateGroups[0].members.size(), 3);  // the link counts as the file it links

    // An ignored folder hides everything below it, and an ignored file just itself. What remains
    // is a.bin and its hard link, which are one file, so there is nothing left to pair.
    const auto ignoring = survey(home, {}, {home.path("Documents/private"), home.path("Movies/c.bin")});
    EXPECT_TRUE(ignoring.duplicateGroups.isEmpty());
}

TEST(HomeFileSurvey, CardsAndBloatShapeTheChartAndHideTheirFiles) {
    HomeFixture home;
    // Large enough for the list, but it lies in the folder of the card's sub-item below. The card
    // already accounts for it, so listing it again would count its space twice.
    home.writeFile("Documents/cache/blob.bin", kLarge, 'b');
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-docs");
    card.title = QStringLiteral("Docs");
    card.accentHex = QStringLiteral("#123456");
    card.subItems = {CacheSubItem(QStringLiteral("cache"), {}, QUrl::fromLocalFile(home.path("Documents/cache")),
                                  900, {}, {}, {}, {}, true, false)};
    ProjectBloatItem bloat;
    bloat.url = QUrl::fromLocalFile(home.path("Documents/app/node_modules"));
    // The folder is never created: the chart uses the size given with the item. With 900 for the
    // card and 100 here, the card's share is 900 / 1,000 = 0.9.
    bloat.sizeBytes = 100;

    const auto result = survey(home, {}, {}, {card}, {bloat});
    EXPECT_TRUE(result.largeFiles.isEmpty());
    ASSERT_EQ(ids(result.slices), (QStringList{"card-docs", "sunburst-bloat"}));
    EXPECT_DOUBLE_EQ(result.slices[0].fraction, 0.9);
    EXPECT_EQ(result.slices[0].colorHex, QStringLiteral("#123456"));
}

TEST(HomeFileSurvey, ACancelledJobStopsBeforeWalking) {
    HomeFixture home;
    home.writeFile("Desktop/big.iso", kLarge, 'i');
    // The stop is requested before the survey starts. The file above would be listed in a normal
    // run, so empty lists show that the walk did not take place.
    std::stop_source stop;
    stop.request_stop();
    CancellationScope scope(stop.get_token());
    const auto result = survey(home);
    EXPECT_TRUE(result.largeFiles.isEmpty());
    EXPECT_TRUE(result.duplicateGroups.isEmpty());
}

// Files whose text would name another file (or none) are never offered as large files or duplicate
// copies: a purge aimed at "report\xe9.pdf" through its lossy text would trash the unselected
// "report\uFFFD.pdf" instead.
TEST(HomeFileSurvey, FilesWithoutAnExactTextAreNeverOffered) {
    using namespace RawNames;
    HomeFixture home;
    const QString downloads = home.path("Downloads");
    const QString documents = home.path("Documents");
    // Larger than the file whose real name contains U+FFFD, so the two can be told apart by size
    // even if their names turn into the same text.
    writeRawFile(nativePath(downloads, kInvalidUtf8Name), kLarge + 8192);
    writeRawFile(nativePath(downloads, kReplacementName), kLarge);
    writeRawFile(nativePath(home.path("Movies"), kNoncharacterFFFEName), kLarge);
    // Three copies, one of them without an exact text: the group holds the other two.
    const QByteArray twin = patterned(3'000'000, 'w');
    home.writeFile("Documents/twin.bin", twin);
    home.writeFile("Documents/sub/twin.bin", twin);
    writeRawFile(nativePath(documents, kNoncharacterFDD0Name), twin);
    // Two copies, one without an exact text: no group at all.
    const QByteArray pair = patterned(3'000'000, 'p');
    home.writeFile("Documents/pair.bin", pair);
    // A lone 0xE9 byte is not valid UTF-8, so this name has no exact text. Without it pair.bin is
    // a single file, and a single file makes no group.
    writeRawFile(nativePath(documents, "pair\xe9.bin"), pair);

    const auto result = survey(home);
    const QString replacement = downloads + "/" + QString::fromUtf8(kReplacementName);
    ASSERT_EQ(ids(result.largeFiles), QStringList{replacement});
    // The path alone could belong to either file once the bad byte is replaced; the size proves
    // that the entry describes the one really bearing this name.
    EXPECT_EQ(result.largeFiles[0].sizeBytes, HomeFixture::allocatedSize(replacement));
    ASSERT_EQ(result.duplicateGroups.size(), 1);
    QStringList copies = ids(result.duplicateGroups[0].members);
    copies.sort();
    EXPECT_EQ(copies, (QStringList{home.path("Documents/sub/twin.bin"), home.path("Documents/twin.bin")}));
}

TEST(HomeFileSurvey, TheDesktopsUserFoldersAreWalkedToo) {
    HomeFixture home;
    // Videos points to a folder with another name, Music names its default, and Pictures has no
    // line at all, so its default applies. Each of the three folders then holds one large file.
    home.writeFile(".config/user-dirs.dirs",
                   QByteArray("XDG_VIDEOS_DIR=\"$HOME/Vidéos\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n"));
    home.writeFile("Vidéos/film.mkv", kLarge + 4096, 'v');
    home.writeFile("Pictures/panorama.tiff", 47'000'000, 'p');  // the English default: no line names it
    home.writeFile("Music/live/recording.wav", kLarge, 'm');
    const QByteArray photo = patterned(3'300'000, 'p');
    home.writeFile("Pictures/2024/photo.jpg", photo);
    home.writeFile("Pictures/copies/photo.jpg", photo);
    const QByteArray clip = patterned(3'400'000, 'c');
    home.writeFile("Vidéos/clip.mp4", clip);
    home.writeFile("Music/clip.mp4", clip);
    // If the default were walked in addition to the configured folder, this would be a fourth
    // large file and the size check in the loop would fail.
    home.writeFile("Videos/ignored.mkv", kLarge, 'x');  // the file names Vidéos, not Videos

    // Each folder is labelled by what it is in the window's language, whatever it is called; a file
    // deeper in it shows the folder holding it after the label.
    const struct {
        const char* language;
        QMap<QString, QString> shown;
    } languages[] = {
        {"en",
         {{home.path("Vidéos/film.mkv"), QStringLiteral("Videos")},
          {home.path("Pictures/panorama.tiff"), QStringLiteral("Pictures")},
          {home.path("Music/live/recording.wav"), QStringLiteral("Music · live")}}},
        {"zh-Hans",
         {{home.path("Vidéos/film.mkv"), QStringLiteral("视频")},
          {home.path("Pictures/panorama.tiff"), QStringLiteral("图片")},
          {home.path("Music/live/recording.wav"), QStringLiteral("音乐 · live")}}},
        {"zh-Hant",
         {{home.path("Vidéos/film.mkv"), QStringLiteral("影片")},
          {home.path("Pictures/panorama.tiff"), QStringLiteral("圖片")},
          {home.path("Music/live/recording.wav"), QStringLiteral("音樂 · live")}}},
        {"ja",
         {{home.path("Vidéos/film.mkv"), QStringLiteral("ビデオ")},
          {home.path("Pictures/panorama.tiff"), QStringLiteral("ピクチャ")},
          {home.path("Music/live/recording.wav"), QStringLiteral("ミュージック · live")}}},
    };
    for (const auto& l : languages) {
        LanguageScope scope(QString::fromLatin1(l.language));
        // The survey has to run again inside each language scope, because the label is put
        // together during the scan and stored with the item.
        const auto shownNow = survey(home);
        ASSERT_EQ(shownNow.largeFiles.size(), l.shown.size()) << l.language;
        // value() gives an empty string for an unknown path, so a file that should not be listed
        // fails here as well.
        for (const LargeFileItem& file : shownNow.largeFiles) EXPECT_EQ(file.displayPath, l.shown.value(file.id)) << l.language;
    }
    const auto result = survey(home);
    QStringList members;
    for (const auto& group : result.duplicateGroups) {
        // Members of all groups go into one sorted list, so the check does not depend on group
        // order or on which copy is kept. One pair lies within Pictures, the other spans Music and
        // Vidéos: copies are matched across roots.
        for (const auto& member : group.members) members.append(member.id);
    }
    members.sort();
    EXPECT_EQ(members, (QStringList{home.path("Music/clip.mp4"), home.path("Pictures/2024/photo.jpg"),
                                    home.path("Pictures/copies/photo.jpg"), home.path("Vidéos/clip.mp4")}));
}

TEST(HomeFileSurvey, UserFoldersComeFromTheConfigHomeTheResolverSettled) {
    HomeFixture home;
    const QString h = home.home();
    // The moved config folder lies inside the home, a condition for the resolver to follow it; the
    // second half of the test puts it outside.
    const QString config = h + QStringLiteral("/.dotfiles/config");
    HomeFixture::writeBytes(config + QStringLiteral("/user-dirs.dirs"),
                            QStringLiteral("XDG_DOWNLOAD_DIR=\"$HOME/T\u00e9l\u00e9chargements\"\n").toUtf8());
    // A file left in the default place is not the desktop's once the config home moved.
    home.writeFile(".config/user-dirs.dirs", QByteArray("XDG_DOWNLOAD_DIR=\"$HOME/Stale\"\n"));
    home.mkdir(QStringLiteral("T\u00e9l\u00e9chargements"));
    const auto rootsWith = [&](const QString& configHome) {
        const XdgHomes homes = XdgHomes::resolve(h, [&](const char* name) {
            return QByteArray(name) == "XDG_CONFIG_HOME" ? configHome.toUtf8() : QByteArray();
        });
        QStringList paths;
        for (const auto& root : SurveyRoots::surveyRoots(homes)) paths.append(root.path);
        return paths;
    };
    const QStringList moved = rootsWith(config);
    EXPECT_TRUE(moved.contains(h + QStringLiteral("/T\u00e9l\u00e9chargements")));
    EXPECT_FALSE(moved.contains(h + "/Stale"));
    // A config home the resolver does not follow (outside the home) names no folder: the default one does.
    const QString outside = home.root() + QStringLiteral("/elsewhere/config");
    HomeFixture::writeBytes(outside + QStringLiteral("/user-dirs.dirs"),
                            QStringLiteral("XDG_DOWNLOAD_DIR=\"$HOME/T\u00e9l\u00e9chargements\"\n").toUtf8());
    home.mkdir(QStringLiteral("Stale"));
    // The outside file names the same folder as the followed one did, so finding Stale instead
    // shows that the default config file was read and the outside one was not.
    const QStringList refused = rootsWith(outside);
    EXPECT_TRUE(refused.contains(h + "/Stale"));
    EXPECT_FALSE(refused.contains(h + QStringLiteral("/T\u00e9l\u00e9chargements")));
}

TEST(HomeFileSurvey, EachUserFolderIsWalkedOnceEvenWhenNested) {
    HomeFixture home;
    // Three ways to lose a root: Desktop lies below Documents, Pictures equals Documents, and a
    // value of just "$HOME/" switches Music off. Walking the home for Music would take in all the
    // other folders as well. Downloads and Videos have no line and keep their defaults.
    home.writeFile(".config/user-dirs.dirs", QByteArray("XDG_DESKTOP_DIR=\"$HOME/Documents/Desk\"\n"
                                                        "XDG_PICTURES_DIR=\"$HOME/Documents\"\n"
                                                        "XDG_MUSIC_DIR=\"$HOME/\"\n"));
    const QString h = home.home();
    QStringList paths;
    for (const auto& root : SurveyRoots::surveyRoots(XdgHomes::unmovedFor(h))) paths.append(root.path);
    // Desktop lies inside Documents, Pictures repeats it, Music is turned off.
    EXPECT_EQ(paths, (QStringList{h + "/Downloads", h + "/Movies", h + "/Documents", h + "/Videos"}));
}
