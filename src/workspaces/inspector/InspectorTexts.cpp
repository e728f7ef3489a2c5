#include "workspaces/inspector/InspectorTexts.h"

#include "language/Texts4.h"
#include "workspaces/shared/WorkspaceTexts.h"

namespace InspectorTexts {

namespace {
QString pick(AppLanguage language, const char* en, const char* zhHans, const char* zhHant, const char* ja) {
    return Texts4{QString::fromUtf8(en), QString::fromUtf8(zhHans), QString::fromUtf8(zhHant), QString::fromUtf8(ja)}
        .pick(language);
}
}  // namespace

QString headerTitle(AppLanguage l) {
    return pick(l, "Path Inspector & Preview", "路径详情与预览", "路徑詳情與預覽", "パス詳細・プレビュー");
}
QString emptyTitle(AppLanguage l) {
    return pick(l, "Select Any Item to Inspect", "点击左侧任意卡片查看详情", "點擊左側任意卡片查看詳情",
                "項目を選択して詳細を表示");
}
QString spaceBadge() { return QStringLiteral("Space"); }

QString largeFilePreview(AppLanguage l) { return pick(l, "Preview", "预览", "預覽", "プレビュー"); }
QString open(AppLanguage l) { return pick(l, "Open", "打开", "打開", "開く"); }
QString finder(AppLanguage l) { return WorkspaceTexts::finderButton(l); }
QString cloneNote(AppLanguage l) {
    return pick(l,
                "Note: This file shares APFS copy-on-write blocks; deleting one clone alone may not immediately free "
                "physical blocks.",
                "提示：此文件包含 APFS 写时复制共享块，仅删除单份副本可能不会立即增加卷可用空间。",
                "提示：此檔案包含 APFS 共享資料塊，僅刪除單份副本可能不會立即增加卷可用空間。",
                "注：APFSクローン共有ブロックを含むため、片方のみの削除では空き容量がすぐ増えない場合があります。");
}

QString protectionText(AppLanguage l) {
    return pick(l, "Git Source Code 100% Preserved", "Git 源代码 100% 物理保留", "Git 原始碼 100% 物理保留",
                "Gitソースコード100%保護");
}
QString rebuildWord(AppLanguage l) { return pick(l, "Rebuild Command", "恢复指令", "恢復指令", "再構築コマンド"); }

QString appWord(AppLanguage l) { return pick(l, "App", "本体", "本體", "本体"); }
QString leftoverWord(AppLanguage l) { return pick(l, "Cache", "关联缓存", "關聯快取", "キャッシュ"); }
QString noLeftovers(AppLanguage l) {
    return pick(l, "Zero redundant cache found for this app", "该应用暂无冗余缓存残留，应用本体运行正常",
                "該應用暫無冗餘快取殘留，應用本體運行正常", "このアプリに不要なキャッシュはありません");
}

QString offeredOnCardNote(AppLanguage l, const QString& cardTitle) {
    return Texts4{QStringLiteral("Offered on the “") + cardTitle + QStringLiteral("” card"),
                  QStringLiteral("在「") + cardTitle + QStringLiteral("」卡片中提供清理"),
                  QStringLiteral("在「") + cardTitle + QStringLiteral("」卡片中提供清理"),
                  QStringLiteral("「") + cardTitle + QStringLiteral("」カードで削除できます")}
        .pick(l);
}

QString dataWord(AppLanguage l) { return pick(l, "Data", "数据", "資料", "データ"); }

QString originDebianPackage(AppLanguage l, const QString& package) {
    return pick(l, "Debian package ", "Debian 软件包 ", "Debian 套件 ", "Debian パッケージ ") + package;
}
QString originSystem(AppLanguage l) {
    return pick(l, "Installed by the system", "由系统安装", "由系統安裝", "システムにインストール済み");
}
QString originFlatpakUser(AppLanguage l) {
    return pick(l, "Flatpak, installed for you", "Flatpak，仅为您安装", "Flatpak，僅為您安裝", "Flatpak（このユーザー用）");
}
QString originFlatpakSystem(AppLanguage l) {
    return pick(l, "Flatpak, installed for all users", "Flatpak，为所有用户安装", "Flatpak，為所有使用者安裝",
                "Flatpak（全ユーザー用）");
}
QString originSnap(AppLanguage l) { return pick(l, "Snap", "Snap 软件包", "Snap 套件", "Snap パッケージ"); }
QString originAppImage(AppLanguage l) {
    return pick(l, "AppImage in your home folder", "主文件夹中的 AppImage", "個人資料夾中的 AppImage",
                "ホームフォルダの AppImage");
}
QString originUserLocal(AppLanguage l) {
    return pick(l, "Installed in your home folder", "安装在主文件夹中", "安裝在個人資料夾中",
                "ホームフォルダにインストール済み");
}

QString removalByCommand(AppLanguage l) {
    return pick(l, "Kestrale cleans its caches but does not uninstall it. To remove it, run:",
                "Kestrale 只清理它的缓存，不会卸载它。如需移除，请运行：",
                "Kestrale 只清理它的快取，不會解除安裝。如需移除，請執行：",
                "Kestrale はキャッシュのみ削除し、アプリ本体は削除しません。削除するには次を実行:");
}
QString removalOutsideHome(AppLanguage l) {
    return pick(l, "Installed outside your home folder: Kestrale cleans its caches but does not uninstall it.",
                "安装在主文件夹之外：Kestrale 只清理它的缓存，不会卸载它。",
                "安裝在個人資料夾之外：Kestrale 只清理它的快取，不會解除安裝。",
                "ホームフォルダ外にインストールされています。Kestrale はキャッシュのみ削除します。");
}
QString removalMalformedId(AppLanguage l) {
    return pick(l, "Its Flatpak id is not a well-formed id: Kestrale cleans its caches but does not uninstall it.",
                "它的 Flatpak ID 格式不正确：Kestrale 只清理它的缓存，不会卸载它。",
                "它的 Flatpak ID 格式不正確：Kestrale 只清理它的快取，不會解除安裝。",
                "Flatpak ID の形式が正しくありません。Kestrale はキャッシュのみ削除し、アンインストールしません。");
}
QString removalRunsCommand(AppLanguage l) {
    return pick(l, "A full removal moves its data to the Trash, then runs (cannot be undone):",
                "完全卸载会先将其数据移入回收站，然后运行（不可撤回）：",
                "完全解除安裝會先將其資料移入資源回收筒，然後執行（不可復原）：",
                "完全削除ではデータをゴミ箱へ移したあと次を実行します（元に戻せません）:");
}
QString removalNoApplication(AppLanguage l) {
    return pick(l, "No application stands behind this cache folder: only the folder itself can be cleaned.",
                "此缓存文件夹没有对应的应用：只能清理文件夹本身。",
                "此快取資料夾沒有對應的應用程式：只能清理資料夾本身。",
                "このキャッシュフォルダに対応するアプリはありません。フォルダのみ削除できます。");
}

QString copyCommandLabel(AppLanguage l) {
    return pick(l, "Copy Safe Command", "复制安全清理指令", "複製安全清理指令", "安全コマンドをコピー");
}
QString copiedCommandPrefix(AppLanguage l) {
    return pick(l, "Copied command: ", "已复制指令：", "已複製指令：", "コマンドをコピーしました: ");
}

QString upToPrefix(AppLanguage l) { return pick(l, "Up to", "最多可省", "最多可省", "最大削減"); }
QString keptOriginalRole(AppLanguage l) {
    return pick(l, "Locked Original", "保留此份原件", "保留此份原件", "原本として保護");
}
QString redundantCloneRole(AppLanguage l) {
    return pick(l, "Redundant Clone", "多余克隆 · 待清理", "多餘克隆 · 待清理", "重複コピー・削除対象");
}
QString keepThisInstead(AppLanguage l) {
    return pick(l, "Keep This Instead", "改为保留此份", "改為保留此份", "こちらを原本にする");
}
QString duplicatePreview(AppLanguage l) { return pick(l, "Preview", "预览", "預覽", "プレビュー"); }

QString livePlayer(AppLanguage l) { return pick(l, "Live Player", "内嵌直播", "內嵌直播", "直接再生"); }

}  // namespace InspectorTexts
