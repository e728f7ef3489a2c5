#include "explorer/model/MaintenanceCommands.h"

#include <QFileInfo>

#include "core/text/DefaultLocale.h"
#include "platform/names/CommandOperandNames.h"

namespace MaintenanceCommands {

using DefaultLocale::bi;

namespace {

QStringList dnsFlushArguments() { return {QStringLiteral("flush-caches")}; }

}  // namespace

std::optional<Command> dnsFlush(const std::function<bool(const QString&)>& isExecutable) {
    // This desktop's resolver cache is systemd-resolved's; without its tool there is nothing to run.
    const auto resolvectl =
        firstExecutable({QStringLiteral("/usr/bin/resolvectl"), QStringLiteral("/bin/resolvectl")}, isExecutable);
    if (!resolvectl) return std::nullopt;
    return Command{*resolvectl, dnsFlushArguments()};
}

QString dnsCommandLine() { return commandLine({QStringLiteral("resolvectl"), dnsFlushArguments()}); }

QString commandLine(const Command& command) {
    return (QStringList{QFileInfo(command.executable).fileName()} + command.arguments).join(QLatin1Char(' '));
}

QStringList dockerPruneArguments() {
    return {QStringLiteral("system"), QStringLiteral("prune"), QStringLiteral("-af")};
}

LanguageTexts dockerTitle() {
    return LanguageTexts(QStringLiteral("Docker Unused Images & Build Cache Pruned"),
              QStringLiteral("Docker 冗余镜像与构建缓存已回收"), std::nullopt,
              QStringLiteral("Dockerイメージ・キャッシュを回収"));
}

LanguageTexts dnsTitle() {
    return LanguageTexts(QStringLiteral("macOS DNS Cache Flushed"), QStringLiteral("已刷新本机 DNS 解析缓存"), std::nullopt,
              QStringLiteral("DNSキャッシュをフラッシュしました"));
}

LanguageTexts dockerFailedTitle() {
    return LanguageTexts(QStringLiteral("Docker Prune Failed"), QStringLiteral("Docker 冗余镜像与构建缓存回收失败"), std::nullopt,
              QStringLiteral("Dockerイメージ・キャッシュを回収できませんでした"));
}

LanguageTexts dnsFailedTitle() {
    return LanguageTexts(QStringLiteral("DNS Cache Not Flushed"), QStringLiteral("DNS 解析缓存刷新失败"), std::nullopt,
              QStringLiteral("DNSキャッシュをフラッシュできませんでした"));
}

std::optional<Command> stopUserUnit(const QString& unitName, const std::function<bool(const QString&)>& isExecutable) {
    if (!CommandOperandNames::isUnitName(unitName)) return std::nullopt;
    const auto systemctl =
        firstExecutable({QStringLiteral("/usr/bin/systemctl"), QStringLiteral("/bin/systemctl")}, isExecutable);
    if (!systemctl) return std::nullopt;
    return Command{*systemctl, {QStringLiteral("--user"), QStringLiteral("stop"), QStringLiteral("--"), unitName}};
}

LanguageTexts stopUnitTitle(const QString& unitName) {
    return LanguageTexts(QStringLiteral("Stopped ") + unitName, QStringLiteral("已停止 ") + unitName,
                         QStringLiteral("已停止 ") + unitName, unitName + QStringLiteral(" を停止しました"));
}

LanguageTexts stopUnitFailedTitle(const QString& unitName) {
    return LanguageTexts(QStringLiteral("Could not stop ") + unitName, QStringLiteral("未能停止 ") + unitName,
                         QStringLiteral("未能停止 ") + unitName, unitName + QStringLiteral(" を停止できませんでした"));
}

LanguageTexts unitNotRemovedTitle(const QString& unitName) {
    return LanguageTexts(QStringLiteral("Did not remove ") + unitName, QStringLiteral("未移除 ") + unitName,
                         QStringLiteral("未移除 ") + unitName, unitName + QStringLiteral(" を削除しませんでした"));
}

LanguageTexts anotherCommandRunsDetail() {
    return LanguageTexts(QStringLiteral("Another command is still running. Try again when it has finished."),
                         QStringLiteral("另一个命令仍在运行。请在它完成后再试。"),
                         QStringLiteral("另一個命令仍在執行。請在它完成後再試。"),
                         QStringLiteral("別のコマンドがまだ実行中です。終わってからもう一度お試しください。"));
}

LanguageTexts cleaningRunsDetail() {
    return LanguageTexts(QStringLiteral("A scan or a clean is still running. Try again when it has finished."),
                         QStringLiteral("扫描或清理仍在进行。请在它完成后再试。"),
                         QStringLiteral("掃描或清理仍在進行。請在它完成後再試。"),
                         QStringLiteral("スキャンまたはクリーンアップがまだ実行中です。終わってからもう一度お試しください。"));
}

LanguageTexts unitKeptDetail() {
    return LanguageTexts(QStringLiteral("A running program uses its files, or they are protected. Nothing was stopped or moved."),
                         QStringLiteral("有正在运行的程序在使用它的文件，或这些文件受保护。未停止或移动任何内容。"),
                         QStringLiteral("有正在執行的程式在使用它的檔案，或這些檔案受保護。未停止或移動任何內容。"),
                         QStringLiteral("実行中のプログラムがそのファイルを使用しているか、ファイルが保護されています。何も停止・移動していません。"));
}

LanguageTexts dnsMissingDetail() {
    return LanguageTexts(QStringLiteral("resolvectl is not installed; it comes with the systemd-resolved package. Nothing was run."),
              QStringLiteral("未安装 resolvectl，它由 systemd-resolved 软件包提供。未运行任何命令。"),
              QStringLiteral("未安裝 resolvectl，它由 systemd-resolved 套件提供。未執行任何命令。"),
              QStringLiteral("resolvectl がインストールされていません（systemd-resolved パッケージに含まれます）。何も実行していません。"));
}

LanguageTexts simulatorUnavailableTitle() {
    return LanguageTexts(QStringLiteral("Simulator Clean-up Not Available Here"), QStringLiteral("此处无法清理 Xcode 模拟器"),
              QStringLiteral("此處無法清理 Xcode 模擬器"), QStringLiteral("ここではシミュレータを削除できません"));
}

LanguageTexts simulatorUnavailableDetail() {
    return LanguageTexts(QStringLiteral("This desktop has no Xcode simulators to remove. Nothing was run."),
              QStringLiteral("此桌面没有可清理的 Xcode 模拟器。未运行任何命令。"),
              QStringLiteral("此桌面沒有可清理的 Xcode 模擬器。未執行任何命令。"),
              QStringLiteral("このデスクトップには削除できる Xcode シミュレータがありません。何も実行していません。"));
}

LanguageTexts dockerMissingTitle() {
    return LanguageTexts(QStringLiteral("Docker CLI Not Detected"), QStringLiteral("未检测到 Docker CLI"), std::nullopt,
              QStringLiteral("Docker CLIが見つかりません"));
}

LanguageTexts dockerMissingDetail() {
    return LanguageTexts(QStringLiteral("Install Docker first (Debian's package is docker.io). Nothing was run."),
              QStringLiteral("请先安装 Docker（Debian 软件包为 docker.io）。未运行任何命令。"),
              QStringLiteral("請先安裝 Docker（Debian 套件為 docker.io）。未執行任何命令。"),
              QStringLiteral("先に Docker をインストールしてください（Debian のパッケージは docker.io）。何も実行していません。"));
}

QString inspectFolderButton() {
    return bi(QStringLiteral("Inspect Folder"), QStringLiteral("透视此目录"), QStringLiteral("透視此目錄"),
              QStringLiteral("フォルダを分析"));
}

QStringList defaultDockerCandidates() {
    return {QStringLiteral("/opt/homebrew/bin/docker"), QStringLiteral("/usr/local/bin/docker"),
            QStringLiteral("/Applications/Docker.app/Contents/Resources/bin/docker"),
            QStringLiteral("/usr/bin/docker")};
}

bool isExecutableFile(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

std::optional<QString> firstExecutable(const QStringList& candidates,
                                       const std::function<bool(const QString&)>& isExecutable) {
    for (const QString& candidate : candidates) {
        if (isExecutable(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace MaintenanceCommands
