#include "workspaces/values/Workspace.h"

#include <QHashFunctions>

#include "language/Texts4.h"

QString rawValue(Workspace workspace) {
    switch (workspace) {
    case Workspace::oneClickSafe: return QStringLiteral("safe");
    case Workspace::devAndDuplicates: return QStringLiteral("dev");
    case Workspace::largeMedia: return QStringLiteral("media");
    case Workspace::appSlimming: return QStringLiteral("apps");
    case Workspace::explorer: return QStringLiteral("explorer");
    }
    return QStringLiteral("safe");
}

std::optional<Workspace> workspaceFromRaw(QStringView text) {
    for (Workspace workspace :
         {Workspace::oneClickSafe, Workspace::devAndDuplicates, Workspace::largeMedia,
          Workspace::appSlimming, Workspace::explorer}) {
        if (text == rawValue(workspace)) return workspace;
    }
    return std::nullopt;
}

QColor solidBadgeFill(Workspace workspace) {
    switch (workspace) {
    case Workspace::oneClickSafe: return QColor::fromRgbF(0.016f, 0.471f, 0.341f);
    case Workspace::devAndDuplicates: return QColor::fromRgbF(0.706f, 0.325f, 0.035f);
    case Workspace::largeMedia: return QColor::fromRgbF(0.114f, 0.306f, 0.847f);
    case Workspace::appSlimming: return QColor::fromRgbF(0.427f, 0.157f, 0.851f);
    case Workspace::explorer: break;
    }
    return QColor::fromRgbF(0.012f, 0.412f, 0.631f);
}

namespace {

struct WorkspaceTexts {
    Texts4 title;
    Texts4 subtitle;
};

// In the order of the enumeration.
const WorkspaceTexts& textsOf(Workspace workspace) {
    static const WorkspaceTexts texts[] = {
        {{QStringLiteral("Zero-Risk Cache"), QStringLiteral("闭眼直删 · 纯缓存"), QStringLiteral("閉眼直刪 · 純快取"),
          QStringLiteral("安全キャッシュ")},
         {QStringLiteral("Logins & chats 100% safe"), QStringLiteral("100% 保护账号与聊天记录"),
          QStringLiteral("100% 保護帳號與聊天記錄"), QStringLiteral("ログイン・履歴を完全保護")}},
        {{QStringLiteral("Idle Dev & Clones"), QStringLiteral("闲置工程与重复件"), QStringLiteral("閒置工程與重複件"),
          QStringLiteral("開発キャッシュ・重複")},
         {QStringLiteral("Keeps active git & originals"), QStringLiteral("保护活跃源码 · 锁死唯一原件"),
          QStringLiteral("保護活躍原始碼 · 鎖死原件"), QStringLiteral("ソース保護・原本ロック")}},
        {{QStringLiteral("Large Media Studio"), QStringLiteral("大文件与视频预览"), QStringLiteral("大檔案與影片預覽"),
          QStringLiteral("大容量・動画プレビュー")},
         {QStringLiteral("Inline video player studio"), QStringLiteral("右侧直接播放视频免跳 Finder"),
          QStringLiteral("右側直接播放影片免跳出"), QStringLiteral("右パネルで直接動画再生")}},
        {{QStringLiteral("App Slim & Uninstall"), QStringLiteral("应用瘦身与卸载"), QStringLiteral("應用瘦身與卸載"),
          QStringLiteral("アプリ軽量化・削除")},
         {QStringLiteral("Strip cache, uninstall & clean orphans"), QStringLiteral("清缓存瘦身 · 卸载及孤立残留清理"),
          QStringLiteral("清快取瘦身 · 卸載與孤立殘留清理"), QStringLiteral("キャッシュ・残存データ削除")}},
        {{QStringLiteral("Space Explorer"), QStringLiteral("空间透视与工具箱"), QStringLiteral("空間透視與工具箱"),
          QStringLiteral("容量解析・ツール")},
         {QStringLiteral("Drill folders · Docker & Startup"), QStringLiteral("任意目录钻取 · 模拟器与开机项"),
          QStringLiteral("任意目錄鑽取 · 模擬器與開機項"), QStringLiteral("フォルダ深掘り・自動起動整理")}},
    };
    return texts[static_cast<int>(workspace)];
}

}  // namespace

QString title(Workspace workspace, const WindowTexts& l10n) {
    return textsOf(workspace).title.pick(l10n.lang);
}

QString subtitle(Workspace workspace, const WindowTexts& l10n) {
    return textsOf(workspace).subtitle.pick(l10n.lang);
}

size_t qHash(Workspace workspace, size_t seed) noexcept { return ::qHash(rawValue(workspace), seed); }
