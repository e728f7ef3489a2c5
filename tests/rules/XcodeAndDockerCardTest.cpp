#include <gtest/gtest.h>

#include "RuleTestSupport.h"
#include "core/text/DefaultLocale.h"
#include "rules/cards/XcodeAndDockerCard.h"
#include "rules/conventions/CardFace.h"

using namespace RuleTest;
using ExtendedRulesEngine::scanXcodeAndDockerItems;

namespace {
const QString dev = QStringLiteral("Library/Developer/");
const QString dockerInContainer = QStringLiteral("Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw");
const QString dockerInDesktop = QStringLiteral(".docker/desktop/vms/0/data/Docker.raw");
}  // namespace

TEST(XcodeAndDocker, EmptyHomeYieldsNothing) {
    HomeFixture home;
    EXPECT_TRUE(scanXcodeAndDockerItems(homeUrl(home), {}).isEmpty());
}

TEST(XcodeAndDocker, DeveloperFoldersKeepAboveTwoMiBToTenLevels) {
    const struct {
        const char* what;
        const char* relative;
        qint64 bytes;
        bool kept;
    } cases[] = {
        {"exactly 2 MiB", "Xcode/DerivedData/App-abc/Build/x", 2 * MiB, false},
        {"one byte more", "Xcode/DerivedData/App-abc/Build/x", 2 * MiB + 1, true},
        {"level 10", "Xcode/DerivedData/1/2/3/4/5/6/7/8/9/x", 3 * MiB, true},
        {"level 11 is not counted", "Xcode/DerivedData/1/2/3/4/5/6/7/8/9/10/x", 3 * MiB, false},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        fill(home, dev + c.relative, c.bytes);
        EXPECT_EQ(scanXcodeAndDockerItems(homeUrl(home), {}).size(), c.kept ? 1 : 0) << c.what;
    }
}

TEST(XcodeAndDocker, ArchivesAreProtectedAndEverythingElseSelected) {
    HomeFixture home;
    const char* folders[] = {"Xcode/DerivedData",       "Xcode/iOS DeviceSupport",    "Xcode/watchOS DeviceSupport",
                             "Xcode/tvOS DeviceSupport", "Xcode/visionOS DeviceSupport", "CoreSimulator/Caches",
                             "Xcode/UserData/Previews",  "Xcode/Archives"};
    qint64 bytes = 20 * MiB;
    for (const char* folder : folders) {
        fill(home, dev + folder + "/blob", bytes);
        bytes -= MiB;  // table order is also size order
    }
    PreviewRecorder preview;
    const QList<CacheSubItem> items = scanXcodeAndDockerItems(homeUrl(home), preview.builder());
    ASSERT_EQ(items.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(items[i].url.toLocalFile(), home.path(dev + folders[i]));
        const bool archives = i == 7;
        EXPECT_EQ(items[i].isSelected, !archives) << folders[i];
        EXPECT_EQ(items[i].safetyLevel,
                  archives ? QStringLiteral("Protected · Contains dSYMs") : QStringLiteral("Rebuildable Cache"))
            << folders[i];
    }
    EXPECT_EQ(items[7].name, QStringLiteral("Xcode Release Archives (.xcarchive & dSYMs)"));
    EXPECT_EQ(items[7].verificationDetail, items[7].note + u'.');
    EXPECT_EQ(preview.asked->size(), 8);
}

TEST(XcodeAndDocker, TheFirstDockerImageAboveTenMiBIsReported) {
    const struct {
        const char* what;
        qint64 inContainer;  // -1: absent
        qint64 inDesktop;
        const QString* chosen;
    } cases[] = {
        {"container image at exactly 10 MiB, desktop image larger", 10 * MiB, 50'000'000, &dockerInDesktop},
        {"both above: only the container image, once", 11 * MiB, 12 * MiB, &dockerInContainer},
        {"only the desktop image", -1, 11 * MiB, &dockerInDesktop},
        {"both at or below 10 MiB", 10 * MiB, 10 * MiB, nullptr},
        {"neither", -1, -1, nullptr},
    };
    for (const auto& c : cases) {
        HomeFixture home;
        if (c.inContainer >= 0) fill(home, dockerInContainer, c.inContainer);
        if (c.inDesktop >= 0) fill(home, dockerInDesktop, c.inDesktop);
        const QList<CacheSubItem> items = scanXcodeAndDockerItems(homeUrl(home), {});
        if (c.chosen == nullptr) {
            EXPECT_TRUE(items.isEmpty()) << c.what;
        } else {
            EXPECT_EQ(relativePaths(items, home), QStringList{*c.chosen}) << c.what;
        }
    }
}

TEST(XcodeAndDocker, DockerImageIsReadOnlyGuidanceWithItsOwnPreview) {
    HomeFixture home;
    const QString image = fill(home, dockerInDesktop, 12 * MiB);
    PreviewRecorder preview;
    const QList<CacheSubItem> items = scanXcodeAndDockerItems(homeUrl(home), preview.builder());
    ASSERT_EQ(items.size(), 1);
    const CacheSubItem& docker = items[0];
    EXPECT_TRUE(preview.asked->isEmpty()) << "the guidance item brings its own line";
    EXPECT_EQ(docker.id, image);
    EXPECT_EQ(docker.sizeBytes, HomeFixture::allocatedSize(image));
    EXPECT_TRUE(docker.isReadOnlyGuidance);
    EXPECT_FALSE(docker.isSafeDefault);
    EXPECT_FALSE(docker.isSelected);
    EXPECT_EQ(docker.copyableCommand, std::optional<QString>(QStringLiteral("docker system prune -af")));
    EXPECT_EQ(docker.contentPreview, QStringList{QStringLiteral("Run in Terminal: docker system prune -af")});
    EXPECT_EQ(docker.safetyLevel, QStringLiteral("Read-Only Guidance · Copy CLI"));
    EXPECT_EQ(docker.name, QStringLiteral("Docker Desktop Virtual Disk (Docker.raw)"));
    EXPECT_EQ(docker.lastModifiedText, QStringLiteral("Safe to rebuild anytime"));

    // A card holding only guidance counts it as information, never as cleanable space.
    static constexpr CardFace face{"card-x", CleanCategoryFilter::aiAndDev, {"t", "t"}, {"s", "s"},
                                   "hammer.fill", "#000000", "#FFFFFF", {"p", "p"}};
    const auto card = makeCard(face, items);
    EXPECT_EQ(card->selectedBytes(), 0);
    EXPECT_EQ(card->totalScannedBytes(), 0);
    EXPECT_EQ(card->informationalBytes(), docker.sizeBytes);
}

TEST(XcodeAndDocker, DockerItemComesAfterAnEqualDeveloperItem) {
    HomeFixture home;
    fill(home, dockerInContainer, 12 * MiB);
    fill(home, dev + "Xcode/Archives/old.xcarchive/blob", 12 * MiB);
    fill(home, dev + "CoreSimulator/Caches/dyld/blob", 12 * MiB);
    EXPECT_EQ(relativePaths(scanXcodeAndDockerItems(homeUrl(home), {}), home),
              (QStringList{dev + "CoreSimulator/Caches", dev + "Xcode/Archives", dockerInContainer}));
}

TEST(XcodeAndDocker, TextsInEachLanguage) {
    HomeFixture home;
    fill(home, dockerInContainer, 12 * MiB);
    fill(home, dev + "Xcode/DerivedData/blob", 3 * MiB);
    const QString lineSimplified = QStringLiteral("终端安全瘦身命令：docker system prune -af");
    const QString nameSimplified = QStringLiteral("Xcode DerivedData 编译中间产物");
    const struct {
        const char* language;
        QString line;
        QString derivedName;
        QString dockerSafety;
    } cases[] = {
        {"en", QStringLiteral("Run in Terminal: docker system prune -af"),
         QStringLiteral("Xcode DerivedData Build Artifacts"), QStringLiteral("Read-Only Guidance · Copy CLI")},
        // Docker is on this desktop too and reads Japanese; Xcode's rows keep English there.
        {"ja", QStringLiteral("ターミナルで実行：docker system prune -af"),
         QStringLiteral("Xcode DerivedData Build Artifacts"), QStringLiteral("閲覧のみのガイド · コマンドをコピー")},
        {"zh-Hans", lineSimplified, nameSimplified, QStringLiteral("只读诊断 · 复制命令清理")},
        {"zh-Hant", DefaultLocale::toTraditional(lineSimplified), DefaultLocale::toTraditional(nameSimplified),
         DefaultLocale::toTraditional(QStringLiteral("只读诊断 · 复制命令清理"))},
    };
    for (const auto& c : cases) {
        LanguageScope scope(c.language);
        const QList<CacheSubItem> items = scanXcodeAndDockerItems(homeUrl(home), {});
        ASSERT_EQ(items.size(), 2);
        EXPECT_EQ(items[0].contentPreview, QStringList{c.line}) << c.language;
        EXPECT_EQ(items[0].safetyLevel, c.dockerSafety) << c.language;
        EXPECT_EQ(items[0].copyableCommand, std::optional<QString>(QStringLiteral("docker system prune -af")));
        EXPECT_EQ(items[0].lastModifiedText, QStringLiteral("Safe to rebuild anytime")) << c.language;
        EXPECT_EQ(items[1].name, c.derivedName) << c.language;
    }
}
