#include <gtest/gtest.h>

#include <QFile>

#include "HomeFixture.h"
#include "LanguageScope.h"
#include "core/text/DefaultLocale.h"
#include "explorer/model/MaintenanceCommands.h"

TEST(MaintenanceCommands, TextsFollowTheActiveLanguage) {
    using namespace MaintenanceCommands;
    const struct {
        const char* language;
        QString simulator, docker, dns, missingTitle, missingDetail, button, dnsFailed;
    } cases[] = {
        {"en", "Simulator Clean-up Not Available Here", "Docker Unused Images & Build Cache Pruned",
         "macOS DNS Cache Flushed", "Docker CLI Not Detected",
         "Install Docker first (Debian's package is docker.io). Nothing was run.", "Inspect Folder",
         "DNS Cache Not Flushed"},
        {"zh-Hans", QStringLiteral("此处无法清理 Xcode 模拟器"), QStringLiteral("Docker 冗余镜像与构建缓存已回收"),
         QStringLiteral("已刷新本机 DNS 解析缓存"), QStringLiteral("未检测到 Docker CLI"),
         QStringLiteral("请先安装 Docker（Debian 软件包为 docker.io）。未运行任何命令。"), QStringLiteral("透视此目录"),
         QStringLiteral("DNS 解析缓存刷新失败")},
        {"zh-Hant", QStringLiteral("此處無法清理 Xcode 模擬器"),
         DefaultLocale::toTraditional(QStringLiteral("Docker 冗余镜像与构建缓存已回收")),
         DefaultLocale::toTraditional(QStringLiteral("已刷新本机 DNS 解析缓存")),
         DefaultLocale::toTraditional(QStringLiteral("未检测到 Docker CLI")),
         QStringLiteral("請先安裝 Docker（Debian 套件為 docker.io）。未執行任何命令。"), QStringLiteral("透視此目錄"),
         DefaultLocale::toTraditional(QStringLiteral("DNS 解析缓存刷新失败"))},
        {"ja", QStringLiteral("ここではシミュレータを削除できません"), QStringLiteral("Dockerイメージ・キャッシュを回収"),
         QStringLiteral("DNSキャッシュをフラッシュしました"), QStringLiteral("Docker CLIが見つかりません"),
         QStringLiteral("先に Docker をインストールしてください（Debian のパッケージは docker.io）。何も実行していません。"),
         QStringLiteral("フォルダを分析"), QStringLiteral("DNSキャッシュをフラッシュできませんでした")},
    };
    for (const auto& c : cases) {
        LanguageScope language(c.language);
        EXPECT_EQ(simulatorUnavailableTitle().chosen(), c.simulator) << c.language;
        EXPECT_EQ(dockerTitle().chosen(), c.docker) << c.language;
        EXPECT_EQ(dnsTitle().chosen(), c.dns) << c.language;
        EXPECT_EQ(dockerMissingTitle().chosen(), c.missingTitle) << c.language;
        EXPECT_EQ(dockerMissingDetail().chosen(), c.missingDetail) << c.language;
        EXPECT_EQ(inspectFolderButton(), c.button) << c.language;
        EXPECT_EQ(dnsFailedTitle().chosen(), c.dnsFailed) << c.language;
        for (const QString& text : {simulatorUnavailableDetail().chosen(), dnsMissingDetail().chosen(), dockerFailedTitle().chosen()}) {
            EXPECT_FALSE(text.isEmpty()) << c.language;
        }
    }
    // The converted texts really are Traditional.
    LanguageScope traditional("zh-Hant");
    EXPECT_NE(dnsFailedTitle().chosen(), QStringLiteral("DNS 解析缓存刷新失败"));
}

TEST(MaintenanceCommands, DockerIsLookedForInFixedPlacesInOrder) {
    EXPECT_EQ(MaintenanceCommands::defaultDockerCandidates(),
              (QStringList{"/opt/homebrew/bin/docker", "/usr/local/bin/docker",
                           "/Applications/Docker.app/Contents/Resources/bin/docker", "/usr/bin/docker"}));

    HomeFixture home;
    const QString plain = home.writeFile("bin/plain", QByteArray("x"));
    const QString tool = home.writeFile("bin/tool", QByteArray("#!/bin/sh\n"));
    QFile::setPermissions(tool, QFile::permissions(tool) | QFile::ExeUser);
    const QString folder = home.mkdir("bin/folder");
    const QString link = home.symlink(tool, "bin/link");
    const QString dangling = home.symlink(home.path("gone"), "bin/dangling");

    const struct {
        QStringList candidates;
        std::optional<QString> expected;
    } cases[] = {
        {{home.path("missing"), plain, folder, dangling}, std::nullopt},
        {{home.path("missing"), link, tool}, link},
        {{plain, tool, link}, tool},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MaintenanceCommands::firstExecutable(c.candidates, &MaintenanceCommands::isExecutableFile),
                  c.expected)
            << c.candidates.join(", ").toStdString();
    }
}

// The flush is systemd-resolved's tool wherever it is installed; without it there is no command, and
// another desktop's tool is never tried.
TEST(MaintenanceCommandLines, DnsFlushIsResolvectlOrNothing) {
    using namespace MaintenanceCommands;
    const struct {
        QStringList installed;
        std::optional<QString> executable;
    } cases[] = {
        {{"/usr/bin/resolvectl", "/bin/resolvectl"}, QString("/usr/bin/resolvectl")},
        {{"/bin/resolvectl"}, QString("/bin/resolvectl")},
        {{"/usr/bin/dscacheutil"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto command = dnsFlush([&](const QString& path) { return c.installed.contains(path); });
        EXPECT_EQ(command ? std::optional<QString>(command->executable) : std::nullopt, c.executable);
        if (command) EXPECT_EQ(commandLine(*command), dnsCommandLine());
    }
    EXPECT_EQ(dnsCommandLine(), "resolvectl flush-caches");
}
