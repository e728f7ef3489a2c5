#include "rules/cards/XcodeAndDockerCard.h"

#include <array>

#include "platform/Paths.h"
#include "rules/conventions/FixedRule.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

// Archives hold the symbol files needed to read crash reports of shipped builds.
constexpr RuleText protectedContainsDSYMs{"Protected · Contains dSYMs", "默认保护 · 含崩溃符号 dSYM"};

// Folders below ~/Library/Developer, measured 10 levels deep, kept above 2 MiB.
constexpr std::array<FixedRule, 8> developerRules{{
    {"Xcode/DerivedData", 10, 2, true,
     {"Xcode DerivedData Build Artifacts", "Xcode DerivedData 编译中间产物"},
     {"Intermediate Swift/Clang build indexes; rebuilt automatically", "Xcode 编译索引与中间缓存，下次编译自动重建"},
     SafetyVocabulary::rebuildable,
     {"~/Library/Developer/Xcode/DerivedData; source code & Archives untouched.", "标准编译缓存目录，不影响源码与打包归档。"}},
    {"Xcode/iOS DeviceSupport", 10, 2, true,
     {"Xcode iOS DeviceSupport Symbols", "Xcode iOS 真机调试符号缓存"},
     {"Cached iOS debug symbols; re-extracted on device connection", "连接 iPhone 生成的调试符号包"},
     SafetyVocabulary::rebuildable,
     {"Xcode/iOS DeviceSupport; regenerated when debugging a connected iPhone.", "连接真机调试时按需重新生成。"}},
    {"Xcode/watchOS DeviceSupport", 10, 2, true,
     {"Xcode watchOS DeviceSupport Symbols", "Xcode watchOS 调试符号缓存"},
     {"Cached watchOS debug symbol bundles", "Apple Watch 真机调试符号包"},
     SafetyVocabulary::rebuildable,
     {"Xcode/watchOS DeviceSupport; regenerated on watch debugging.", "连接手表调试时自动重建。"}},
    {"Xcode/tvOS DeviceSupport", 10, 2, true,
     {"Xcode tvOS DeviceSupport Symbols", "Xcode tvOS 调试符号缓存"},
     {"Cached tvOS debug symbol bundles", "Apple TV 真机调试符号包"},
     SafetyVocabulary::rebuildable,
     {"Xcode/tvOS DeviceSupport; regenerated on tvOS debugging.", "调试 tvOS 设备时自动重建。"}},
    {"Xcode/visionOS DeviceSupport", 10, 2, true,
     {"Xcode visionOS DeviceSupport Symbols", "Xcode visionOS 调试符号缓存"},
     {"Cached visionOS debug symbol bundles", "Vision Pro 真机调试符号包"},
     SafetyVocabulary::rebuildable,
     {"Xcode/visionOS DeviceSupport; regenerated when needed.", "调试 visionOS 时自动重建。"}},
    {"CoreSimulator/Caches", 10, 2, true,
     {"CoreSimulator Runtime & Dyld Caches", "CoreSimulator 模拟器共享缓存"},
     {"Cached simulator dyld & render buffers", "iOS/visionOS 模拟器运行期 dyld 缓存"},
     SafetyVocabulary::rebuildable,
     {"~/Library/Developer/CoreSimulator/Caches; simulator app data stays intact.", "仅清理模拟器 Caches，不删模拟器已装应用数据。"}},
    {"Xcode/UserData/Previews", 10, 2, true,
     {"Xcode SwiftUI Previews Cache", "Xcode SwiftUI 实时预览缓存"},
     {"SwiftUI Canvas preview simulator containers", "SwiftUI 画布预览生成的沙盒缓存"},
     SafetyVocabulary::rebuildable,
     {"Xcode/UserData/Previews; rebuilt automatically when opening Canvas.", "打开 SwiftUI 预览时自动重建。"}},
    {"Xcode/Archives", 10, 2, false,
     {"Xcode Release Archives (.xcarchive & dSYMs)", "Xcode 历史打包归档 (Archives & dSYM)"},
     {"Contains release dSYMs needed for crash symbolication — clean only old archived builds", "含线上崩溃符号化所需的 dSYM — 仅在确认无需回溯旧包时手动勾选"},
     protectedContainsDSYMs,
     {"Contains release dSYMs needed for crash symbolication — clean only old archived builds.", "内含线上版本崩溃解析所需的 dSYM 符号文件，默认锁定保护。"}},
}};

// Docker Desktop's disk image: the macOS container location first, then Docker Desktop's own folder
// (also where it lives on Linux). The first above 10 MiB is the one reported.
constexpr std::array<const char*, 2> dockerImageCandidates{
    "Library/Containers/com.docker.docker/Data/vms/0/data/Docker.raw",
    ".docker/desktop/vms/0/data/Docker.raw",
};
constexpr int dockerImageDepth = 1;
constexpr int dockerImageKeepAboveMiB = 10;

constexpr RuleText dockerName{"Docker Desktop Virtual Disk (Docker.raw)", "Docker 虚拟机镜像文件 (Docker.raw)", nullptr,
    "Docker Desktop の仮想ディスク (Docker.raw)"};
constexpr RuleText dockerNote{
    "Read-only guidance: run `docker system prune -af` to shrink safely (never delete Docker.raw)",
    "只读透视：请复制运行 `docker system prune -af` 安全瘦身（切勿直接删除镜像文件）", nullptr,
    "閲覧のみのガイド：`docker system prune -af` を実行して安全に縮小してください（Docker.raw は削除しないでください）"};
constexpr RuleText dockerSafety{"Read-Only Guidance · Copy CLI", "只读诊断 · 复制命令清理", nullptr,
    "閲覧のみのガイド · コマンドをコピー"};
constexpr RuleText dockerVerification{
    "Deleting Docker.raw destroys all containers and volumes. Copy `docker system prune -af` to reclaim "
    "unused layers safely.",
    "直接删除 Docker.raw 会损毁全部容器与数据卷，请使用右侧一键复制命令在终端安全回收。", nullptr,
    "Docker.raw を削除するとすべてのコンテナとボリュームが失われます。`docker system prune -af` をコピーして未使用のレイヤーを安全に回収してください。"};
constexpr RuleText dockerPreviewLine{"Run in Terminal: docker system prune -af",
                                     "终端安全瘦身命令：docker system prune -af", nullptr,
    "ターミナルで実行：docker system prune -af"};

// The guidance item for the first Docker image candidate above its threshold, if any.
std::optional<CacheSubItem> dockerGuidance(const QString& home) {
    for (const char* candidate : dockerImageCandidates) {
        const QUrl location = QUrl::fromLocalFile(Paths::appending(home, QString::fromUtf8(candidate)));
        const std::optional<qint64> size = keptSize(location, dockerImageDepth, dockerImageKeepAboveMiB);
        if (!size) continue;
        return CacheSubItem(pick(dockerName), pick(dockerNote), location, *size, pick(dockerSafety),
                            pick(dockerVerification), QString::fromUtf8(SafetyVocabulary::lastModifiedText),
                            QStringList{pick(dockerPreviewLine)}, /*isSafeDefault=*/false,
                            /*isReadOnlyGuidance=*/true, QString::fromUtf8(ExtendedRulesEngine::dockerPruneCommand));
    }
    return std::nullopt;
}

// Podman's rootless storage: images, containers and volumes in one tree that only Podman may change.
constexpr const char* podmanStorage = ".local/share/containers/storage";
constexpr int podmanDepth = 10;
constexpr RuleText podmanName{"Podman Container Storage (~/.local/share/containers)",
                              "Podman 容器存储 (~/.local/share/containers)", nullptr,
    "Podman コンテナストレージ (~/.local/share/containers)"};
constexpr RuleText podmanNote{
    "Read-only guidance: run `podman system prune -af` to shrink safely (never delete the storage folder)",
    "只读透视：请复制运行 `podman system prune -af` 安全瘦身（切勿直接删除存储目录）", nullptr,
    "閲覧のみのガイド：`podman system prune -af` を実行して安全に縮小してください（ストレージフォルダは削除しないでください）"};
constexpr RuleText podmanVerification{
    "Deleting the storage folder destroys all containers and volumes. Copy `podman system prune -af` to reclaim "
    "unused images safely.",
    "直接删除存储目录会损毁全部容器与数据卷，请使用右侧一键复制命令在终端安全回收。", nullptr,
    "ストレージフォルダを削除するとすべてのコンテナとボリュームが失われます。`podman system prune -af` をコピーして未使用のイメージを安全に回収してください。"};
constexpr RuleText podmanPreviewLine{"Run in Terminal: podman system prune -af",
                                     "终端安全瘦身命令：podman system prune -af", nullptr,
    "ターミナルで実行：podman system prune -af"};

std::optional<CacheSubItem> podmanGuidance(const CardRoots& roots) {
    const QUrl location = QUrl::fromLocalFile(roots.place(podmanStorage));
    const std::optional<qint64> size = keptSize(location, podmanDepth, dockerImageKeepAboveMiB);
    if (!size) return std::nullopt;
    return CacheSubItem(pick(podmanName), pick(podmanNote), location, *size, pick(dockerSafety),
                        pick(podmanVerification), QString::fromUtf8(SafetyVocabulary::lastModifiedText),
                        QStringList{pick(podmanPreviewLine)}, /*isSafeDefault=*/false,
                        /*isReadOnlyGuidance=*/true, QString::fromUtf8(ExtendedRulesEngine::podmanPruneCommand));
}

}  // namespace

namespace ExtendedRulesEngine {

QList<CacheSubItem> scanXcodeAndDockerItems(const CardRoots& roots, const PreviewBuilder& previewBuilder) {
    const QString& homePath = roots.home;
    QList<CacheSubItem> items;
    appendFixedRules(items, Paths::appending(homePath, QStringLiteral("Library/Developer")), developerRules,
                     previewBuilder);
    if (std::optional<CacheSubItem> docker = dockerGuidance(homePath)) items.append(std::move(*docker));
    if (std::optional<CacheSubItem> podman = podmanGuidance(roots)) items.append(std::move(*podman));
    stableSortBySizeDesc(items);
    return items;
}

}  // namespace ExtendedRulesEngine
