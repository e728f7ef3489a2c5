/*
 * Sorts a large file into a category by its extension alone and supplies the badge, reason and
 * initial selection that go with it. The installer question is settled beforehand:
 * isInstalledAppMatch reduces the file name with installerBaseName, looks it up among the
 * installed names, and its answer is passed to classifyLargeFile. No state is kept between calls
 * apart from one compiled pattern.
 */
#include "scan/survey/LargeFileRules.h"

#include "core/text/DefaultLocale.h"
#include "platform/Paths.h"

#include <QRegularExpression>
#include <initializer_list>

namespace LargeFileRules {
namespace {

// The comparison is case-sensitive, so "ZIP" would miss "zip" and fall through to the general
// category; callers lower the extension first.
bool isOneOf(const QString& extension, std::initializer_list<const char*> list) {
    for (const char* item : list) {
        if (extension == QLatin1String(item)) return true;
    }
    return false;
}

// Selection defaults to off, so a category must ask for it explicitly. The texts are read as UTF-8
// because the Chinese ones are not Latin-1.
Verdict verdict(LargeFileCategory category, const char* enBadge, const char* zhBadge, const char* enReason,
                const char* zhReason, bool selected = false) {
    return {category, DefaultLocale::bi(QString::fromUtf8(enBadge), QString::fromUtf8(zhBadge)),
            DefaultLocale::bi(QString::fromUtf8(enReason), QString::fromUtf8(zhReason)), selected};
}

}  // namespace

Verdict classifyLargeFile(const QString& lowerExtension, bool installedAppMatch) {
    const QString& ext = lowerExtension;
    if (isOneOf(ext, {"dmg", "pkg"})) {
        if (installedAppMatch) {
            return verdict(LargeFileCategory::installerArchive, "Installed App Match (>14d in Downloads)",
                           "已安装同款应用（下载超 14 天）",
                           "Exact app name found in /Applications and installer is older than 14 days.",
                           "应用程序目录已存在同名应用且下载超过 14 天。", true);
        }
        return verdict(LargeFileCategory::installerArchive, "Disk Image / Installer (Manual Check)",
                       "磁盘映像 / 安装包（需人工确认）",
                       "Unchecked by default; verify you no longer need this installer before trashing.",
                       "默认不勾选，确认已完成安装后再移入回收站。");
    }
    // Only the last extension counts: "backup.tar.gz" is recognised by "gz".
    if (isOneOf(ext, {"xip", "iso", "zip", "tar", "gz", "7z", "ipa"})) {
        return verdict(LargeFileCategory::installerArchive, "Archive / Backup (Protected)", "压缩归档包（默认保护）",
                       "Archives (.zip/.tar/.iso) may contain user documents or backups — never auto-selected.",
                       "压缩包可能含项目源码或个人备份，绝不自动勾选。");
    }
    if (isOneOf(ext, {"mp4", "mov", "mkv", "webm", "avi", "wav", "mp3", "m4a"})) {
        return verdict(LargeFileCategory::videoMedia, "Inline Video Player Preview", "右侧内嵌播放器直接预览",
                       "Select to play inline or inspect thumbnail on the right without opening Finder.",
                       "点击可在右侧直接内嵌播放预览。");
    }
    if (isOneOf(ext, {"sqlite", "db", "onnx", "gguf", "safetensors", "pt", "pth", "bin"})) {
        return verdict(LargeFileCategory::modelDatabase, "Local AI Model / Database (Protected)", "本地模型与数据库文件",
                       "Large weight or database file; unchecked by default to protect local data.",
                       "模型权重或数据库文件，默认不勾选保护。");
    }
    // Everything unlisted ends here, including files with no extension.
    return verdict(LargeFileCategory::other, "Large Personal File", "个人大体积文件",
                   "Select to inspect metadata on the right.", "点击可在右侧查看文件详情。");
}

QString installerBaseName(const QString& fileName) {
    // Matches from the first digit to the end, together with a "v" and any separators directly
    // before it: "blender 4.1-x64" leaves "blender". A name that starts with a digit is consumed
    // whole, so "7zip-24" leaves nothing. Being static, the pattern is compiled once.
    static const QRegularExpression kVersionTail(QStringLiteral("[-_\\s]*v?\\d+(\\.\\d+)*.*$"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
    QString base = fileName;
    const QString extension = Paths::pathExtension(fileName);
    // The extra one is the dot, which the extension does not include.
    if (!extension.isEmpty()) base.chop(extension.size() + 1);
    // Must come before the match, since the pattern knows only a small "v": "Tool-V2" would
    // otherwise keep "-V".
    base = base.toLower();
    const QRegularExpressionMatch match = kVersionTail.match(base);
    if (match.hasMatch()) base.truncate(match.capturedStart());
    return base.trimmed();
}

bool isInstalledAppMatch(const QString& path, const QSet<QString>& installedAppNames, Date modified, Date cutoff) {
    const QString base = installerBaseName(Paths::lastPathComponent(path));
    // The empty test keeps a file such as "2024.dmg", whose base name is cut to nothing, from
    // matching whatever the set holds. The age test goes by modification time, and a file dated
    // exactly at the cutoff does not match.
    return !base.isEmpty() && installedAppNames.contains(base) && path.contains(QLatin1String("/Downloads/")) &&
           modified < cutoff;
}

}  // namespace LargeFileRules
