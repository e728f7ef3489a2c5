#include "language/WindowTexts.h"

#include "language/DisplayText.h"
#include "language/KeywordTable.h"
#include "language/Texts4.h"
#include "platform/text/Decimal.h"

namespace {

// Card titles by the words of the Simplified titles the engines write; the first group that matches
// decides, so a title naming both browsers and Xcode is a browser card.
constexpr KeywordRow kCardTitles[] = {
    {{u"浏览器"}, u"Browser & Web Media Cache", u"瀏覽器多帳號靜態快取瘦身", u"ブラウザ・Webメディアキャッシュ"},
    {{u"Xcode", u"Docker"}, u"Xcode, Simulators & Docker Inspector", u"Xcode 工具鏈與模擬器診斷",
     u"Xcode・シミュレータ＆Docker診断"},
    {{u"包管理器", u"AI 模型"}, u"Package Managers & Local AI Weights", u"套件管理器與本機 AI 模型快取",
     u"パッケージ管理キャッシュ＆ローカルAIモデル"},
    {{u"Sparkle", u"自动更新"}, u"App Auto-Updater Leftovers (Sparkle)", u"軟體自動更新包殘餘獵手 (Sparkle)",
     u"アプリ自動更新の残存ファイル (Sparkle)"},
    {{u"飞书", u"Obsidian"}, u"Lark, WPS, Obsidian & Chrome Extras", u"飛書、WPS、Obsidian 與效率軟體深清",
     u"Lark・WPS・Obsidian・拡張キャッシュ"},
    {{u"VS Code", u"Go/Bun"}, u"VS Code VSIX, Go/Bun/Pods & Backups", u"IDE 插件安裝包、Go/Bun/Pods 與 iPhone 備份",
     u"VS Code・Go/Bun・iPhone バックアップ"},
    {{u"社交", u"微信", u"办公", u"影音"}, u"Office, Social & Media Cache", u"辦公與影音軟體快取",
     u"オフィス・SNS・メディアキャッシュ"},
    {{u"系统", u"日志", u"回收站"}, u"Per-App User Caches & Logs", u"獨立應用快取與系統日誌", u"アプリ別キャッシュ・ログ"},
    {{u"创作", u"FCP", u"Adobe"}, u"Creator Renders & Workspace Containers", u"創作算圖與協作容器快取",
     u"制作レンダリング・コンテナ"},
};

}  // namespace

QString WindowTexts::rescanHeroTitle() const {
    return Texts4{QStringLiteral("Deep Rescan"), QStringLiteral("深度二次扫描"), QStringLiteral("深度二次掃描"),
                  QStringLiteral("深層再スキャン")}
        .pick(lang);
}

QString WindowTexts::scanningNowTitle() const {
    return Texts4{QStringLiteral("Scanning Disk..."), QStringLiteral("全盘深度扫描中..."),
                  QStringLiteral("全盤深度掃描中..."), QStringLiteral("スキャン中...")}
        .pick(lang);
}

QString WindowTexts::selectedToReclaimTitle() const {
    return Texts4{QStringLiteral("Selected to Reclaim Now"), QStringLiteral("当前勾选可立即释放"),
                  QStringLiteral("當前勾選可立即釋放"), QStringLiteral("選択中の解放可能容量")}
        .pick(lang);
}

QString WindowTexts::unreadableFolders(qint64 count) const {
    const QString n = Decimal::text(count);
    return Texts4{n + (count == 1 ? QStringLiteral(" folder could not be read") : QStringLiteral(" folders could not be read")),
                  QStringLiteral("有 ") + n + QStringLiteral(" 个文件夹无法读取"),
                  QStringLiteral("有 ") + n + QStringLiteral(" 個資料夾無法讀取"),
                  n + QStringLiteral(" 個のフォルダを読み取れませんでした")}
        .pick(lang);
}

namespace {

QString cardTitle(const QString& title, AppLanguage lang) {
    if (lang == AppLanguage::zhHans) return title;
    if (const KeywordRow* row = firstMatch(title, kCardTitles)) return row->text(lang);
    return unmatched(title, lang);
}

}  // namespace

QString WindowTexts::localizeCardTitle(const QString& title) const { return displayText(cardTitle(title, lang), lang); }

QString WindowTexts::localizeCardPromise(const QString& promise) const {
    return Texts4{QStringLiteral("100% preserves logins, cookies, chat history & personal docs"), promise,
                  QStringLiteral("100% 保留登入狀態、Cookie、聊天記錄與個人文稿"),
                  QStringLiteral("ログイン状態・Cookie・チャット履歴を100%完全保護")}
        .pick(lang);
}

QString WindowTexts::localizeCategory(LargeFileCategory category) const {
    switch (category) {
    case LargeFileCategory::all:
        return Texts4{QStringLiteral("All Files"), QStringLiteral("全部大文件"), QStringLiteral("全部大檔案"),
                      QStringLiteral("すべて")}
            .pick(lang);
    case LargeFileCategory::installerArchive:
        return Texts4{QStringLiteral("Installers & Archives"), QStringLiteral("安装包与压缩包"),
                      QStringLiteral("安裝包與壓縮包"), QStringLiteral("インストーラ・圧縮")}
            .pick(lang);
    case LargeFileCategory::videoMedia:
        return Texts4{QStringLiteral("Videos & Media"), QStringLiteral("视频与渲染媒体"),
                      QStringLiteral("影片與算圖媒體"), QStringLiteral("動画・メディア")}
            .pick(lang);
    case LargeFileCategory::modelDatabase:
        return Texts4{QStringLiteral("AI Models & DB"), QStringLiteral("模型与数据库"), QStringLiteral("模型與資料庫"),
                      QStringLiteral("AIモデル・DB")}
            .pick(lang);
    case LargeFileCategory::other:
        break;
    }
    return Texts4{QStringLiteral("Other Large Files"), QStringLiteral("其他大文件"), QStringLiteral("其他大檔案"),
                  QStringLiteral("その他大容量")}
        .pick(lang);
}
