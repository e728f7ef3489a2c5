#include "language/WindowTexts.h"

#include <array>

#include "core/text/DefaultLocale.h"

namespace {

// The verdicts the large-file survey writes, each in English and Simplified Chinese as stored, with the
// Japanese the survey has no words for; Traditional Chinese is converted from the Simplified.
struct Verdict {
    const char* en;
    const char* zhHans;
    const char* ja;
};

constexpr auto kVerdicts = std::to_array<Verdict>({
    {"Installed App Match (>14d in Downloads)", "已安装同款应用（下载超 14 天）",
     "インストール済みアプリと一致（ダウンロード後14日超）"},
    {"Exact app name found in /Applications and installer is older than 14 days.",
     "应用程序目录已存在同名应用且下载超过 14 天。",
     "同じ名前のアプリがインストール済みで、インストーラは14日以上前のものです。"},
    {"Disk Image / Installer (Manual Check)", "磁盘映像 / 安装包（需人工确认）",
     "ディスクイメージ・インストーラ（要確認）"},
    {"Unchecked by default; verify you no longer need this installer before trashing.",
     "默认不勾选，确认已完成安装后再移入回收站。",
     "既定では未選択です。不要になったことを確かめてからゴミ箱へ移動してください。"},
    {"Archive / Backup (Protected)", "压缩归档包（默认保护）", "アーカイブ・バックアップ（保護）"},
    {"Archives (.zip/.tar/.iso) may contain user documents or backups — never auto-selected.",
     "压缩包可能含项目源码或个人备份，绝不自动勾选。",
     "アーカイブ（.zip/.tar/.iso）には書類やバックアップが含まれることがあるため、自動では選択しません。"},
    {"Inline Video Player Preview", "右侧内嵌播放器直接预览", "インライン再生でプレビュー"},
    {"Select to play inline or inspect thumbnail on the right without opening Finder.",
     "点击可在右侧直接内嵌播放预览。", "選択すると、ファイルマネージャを開かずに右側で再生やサムネイルを確認できます。"},
    {"Local AI Model / Database (Protected)", "本地模型与数据库文件", "ローカルAIモデル・データベース（保護）"},
    {"Large weight or database file; unchecked by default to protect local data.",
     "模型权重或数据库文件，默认不勾选保护。",
     "大きな重みファイルまたはデータベースです。ローカルデータを守るため既定では未選択です。"},
    {"Large Personal File", "个人大体积文件", "個人の大容量ファイル"},
    {"Select to inspect metadata on the right.", "点击可在右侧查看文件详情。", "選択すると右側で詳細を確認できます。"},
});

}  // namespace

QString WindowTexts::localizeVerdict(const QString& stored) const {
    for (const Verdict& verdict : kVerdicts) {
        const QString en = QString::fromUtf8(verdict.en);
        const QString zhHans = QString::fromUtf8(verdict.zhHans);
        if (stored != en && stored != zhHans) continue;
        switch (lang) {
        case AppLanguage::en: return en;
        case AppLanguage::zhHans: return zhHans;
        case AppLanguage::zhHant: return DefaultLocale::toTraditional(zhHans);
        case AppLanguage::ja: return QString::fromUtf8(verdict.ja);
        }
    }
    return lang == AppLanguage::zhHant ? DefaultLocale::toTraditional(stored) : stored;
}
