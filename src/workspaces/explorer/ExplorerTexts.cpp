#include "workspaces/explorer/ExplorerTexts.h"

#include "language/Texts4.h"

namespace ExplorerTexts {

QString folderTabTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Space Explorer · Folder Sizes"), QStringLiteral("空间透视 · 目录钻取"),
                  QStringLiteral("空間透視 · 目錄鑽取"), QStringLiteral("容量エクスプローラ（フォルダ解析）")}
        .pick(language);
}

QString toolsTabTitle(int agentCount, AppLanguage language) {
    const QString prefix = Texts4{QStringLiteral("Mac Power Tools & Startup ("), QStringLiteral("系统极客工具箱 & 开机自启项 ("),
                                  QStringLiteral("系統極客工具箱 & 開機自啟項 ("), QStringLiteral("Macメンテナンス・自動起動 (")}
                               .pick(language);
    return prefix + QString::number(agentCount) + QLatin1Char(')');
}

QString chooseFolderButton(AppLanguage language) {
    return Texts4{QStringLiteral("Choose Folder / SSD..."), QStringLiteral("自选目录 / 外置硬盘..."),
                  QStringLiteral("自選目錄 / 外接硬碟..."), QStringLiteral("フォルダ・外付けSSDを選択...")}
        .pick(language);
}

QString upButton(AppLanguage language) {
    return Texts4{QStringLiteral("Up"), QStringLiteral("返回上级"), QStringLiteral("返回上級"), QStringLiteral("上へ")}
        .pick(language);
}

QString homeChip(AppLanguage language) {
    return Texts4{QStringLiteral("~ Home"), QStringLiteral("~ 主文件夹"), QStringLiteral("~ 家目錄"), QStringLiteral("~ ホーム")}
        .pick(language);
}

QString calculating(AppLanguage language) {
    return Texts4{QStringLiteral("Calculating folder disk allocation..."), QStringLiteral("正在统计目录真实占用体积..."),
                  QStringLiteral("正在統計目錄真實佔用體積..."), QStringLiteral("フォルダ容量を計測中...")}
        .pick(language);
}

QString drillIn(AppLanguage language) {
    return Texts4{QStringLiteral("Drill In"), QStringLiteral("双击或点击进入钻取"), QStringLiteral("點擊進入鑽取"),
                  QStringLiteral("展開")}
        .pick(language);
}

QString atLeast(const QString& size, AppLanguage language) {
    return Texts4{QStringLiteral("at least ") + size, QStringLiteral("至少 ") + size, QStringLiteral("至少 ") + size,
                  size + QStringLiteral(" 以上")}
        .pick(language);
}

QString simulatorCardTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Prune Dead Simulators"), QStringLiteral("清理失效 Xcode 模拟器"),
                  QStringLiteral("清理失效 Xcode 模擬器"), QStringLiteral("不要シミュレータ削除")}
        .pick(language);
}

QString dockerCardTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Docker System Prune"), QStringLiteral("回收 Docker 冗余层与缓存"),
                  QStringLiteral("回收 Docker 冗餘層與快取"), QStringLiteral("Docker 未使用領域回収")}
        .pick(language);
}

QString dnsCardTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Flush DNS Cache"), QStringLiteral("刷新 macOS DNS 缓存"), QStringLiteral("刷新 macOS DNS 快取"),
                  QStringLiteral("DNSキャッシュを刷新")}
        .pick(language);
}

QString agentsSectionTitle(AppLanguage language, const QStringList& folders) {
    const QString title = Texts4{QStringLiteral("Login Startup Entries"), QStringLiteral("登录自启动项"),
                                 QStringLiteral("登入自動啟動項目"), QStringLiteral("ログイン時の自動起動")}
                              .pick(language);
    if (folders.isEmpty()) return title;
    if (language == AppLanguage::en) return title + QStringLiteral(" (") + folders.join(QStringLiteral(", ")) + u')';
    return title + QStringLiteral("（") + folders.join(QStringLiteral("、")) + QStringLiteral("）");
}

QString notAvailableHere(AppLanguage language) {
    return Texts4{QStringLiteral("Not available on this desktop"), QStringLiteral("此桌面不可用"),
                  QStringLiteral("此桌面不可用"), QStringLiteral("このデスクトップでは使えません")}
        .pick(language);
}

QString refreshButton(AppLanguage language) {
    return Texts4{QStringLiteral("Refresh"), QStringLiteral("刷新"), QStringLiteral("重新整理"), QStringLiteral("更新")}
        .pick(language);
}

QString noAgents(AppLanguage language) {
    return Texts4{QStringLiteral("No autostart entries or user units found."), QStringLiteral("未发现自启动项或用户单元。"),
                  QStringLiteral("未發現自動啟動項目或使用者單元。"), QStringLiteral("自動起動エントリやユーザーユニットは見つかりませんでした。")}
        .pick(language);
}

QString moveToTrash(AppLanguage language) {
    return Texts4{QStringLiteral("Move to Trash"), QStringLiteral("移入回收站"), QStringLiteral("移入資源回收筒"),
                  QStringLiteral("ゴミ箱へ")}
        .pick(language);
}

Question dockerPruneQuestion(AppLanguage language) {
    return {Texts4{QStringLiteral("Run Docker System Prune?"), QStringLiteral("确认执行 Docker 系统清理？"),
                   QStringLiteral("確認執行 Docker 系統清理？"), QStringLiteral("Docker のシステムクリーンを実行しますか？")}
                .pick(language),
            Texts4{QStringLiteral("docker system prune -af permanently removes every stopped container, every image no "
                                  "container uses, every unused network and the whole build cache. They do not go to "
                                  "the Trash and cannot be restored or undone."),
                   QStringLiteral("docker system prune -af 将永久删除所有已停止的容器、未被任何容器使用的镜像、未使用的网络以及全部构建缓存。"
                                  "它们不会进入回收站，无法还原，也无法撤销。"),
                   QStringLiteral("docker system prune -af 將永久刪除所有已停止的容器、未被任何容器使用的映像檔、未使用的網路以及全部建置快取。"
                                  "它們不會進入資源回收筒，無法還原，也無法復原。"),
                   QStringLiteral("docker system prune -af は、停止中のすべてのコンテナ、どのコンテナにも使われていないイメージ、"
                                  "未使用のネットワーク、ビルドキャッシュ全体を完全に削除します。ゴミ箱には入らず、復元も取り消しもできません。")}
                .pick(language),
            Texts4{QStringLiteral("Prune Permanently"), QStringLiteral("永久清理"), QStringLiteral("永久清理"),
                   QStringLiteral("完全に削除")}
                .pick(language)};
}

QString unitFilesLabel(const QString& unitName, AppLanguage language) {
    return Texts4{QStringLiteral("files of the unit ") + unitName, QStringLiteral("单元 ") + unitName + QStringLiteral(" 的文件"),
                  QStringLiteral("單元 ") + unitName + QStringLiteral(" 的檔案"),
                  QStringLiteral("ユニット ") + unitName + QStringLiteral(" のファイル")}
        .pick(language);
}

}  // namespace ExplorerTexts
