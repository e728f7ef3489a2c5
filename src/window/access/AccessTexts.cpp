#include "window/access/AccessTexts.h"

#include "language/Texts4.h"

namespace {

// The confirm button of both folder panels; the onboarding hint and Grant chip name it too.
QString grantPrompt(AppLanguage language) {
    return Texts4{QStringLiteral("Grant Access"), QStringLiteral("授权"), QStringLiteral("授權"), QStringLiteral("許可")}
        .pick(language);
}

}  // namespace

OnboardingTexts onboardingTexts(AppLanguage language, const QString& homeName) {
    OnboardingTexts t;
    t.title = Texts4{QStringLiteral("One step and you're ready"), QStringLiteral("只差一步，就能开始清理"),
                     QStringLiteral("只差一步，就能開始清理"), QStringLiteral("あと一歩でクリーン開始")}
                  .pick(language);
    t.explanation =
        Texts4{QStringLiteral("macOS asks for your permission before App Store apps can look at caches and large files "
                              "in your home folder. Grant once, and you're set."),
               QStringLiteral("macOS 要求商店应用先经过你的同意，才能查看个人文件夹里的缓存和大文件。授权一次，以后都不用再点。"),
               QStringLiteral("macOS 要求商店應用先經過你的同意，才能查看個人資料夾裡的快取與大檔案。授權一次，以後都不用再點。"),
               QStringLiteral("macOS では、App Store アプリがホームフォルダを確認する前にあなたの許可が必要です。"
                              "一度許可すれば次回からは不要です。")}
            .pick(language);
    t.promises = {
        Texts4{QStringLiteral("Analyzed on your Mac only — nothing is uploaded"), QStringLiteral("只在你的 Mac 上分析，不上传任何文件"),
               QStringLiteral("只在你的 Mac 上分析，不上傳任何檔案"), QStringLiteral("解析はMac上のみ・アップロードなし")}
            .pick(language),
        Texts4{QStringLiteral("Cleaned items go to Trash first — 1-click restore"),
               QStringLiteral("清理默认先放进回收站，随时一键还原"), QStringLiteral("清理預設先放進資源回收筒，隨時一鍵還原"),
               QStringLiteral("削除はまずゴミ箱へ・ワンクリックで復元")}
            .pick(language),
        Texts4{QStringLiteral("Revoke anytime from the bottom-left corner"), QStringLiteral("随时可在左下角撤销授权"),
               QStringLiteral("隨時可在左下角撤銷授權"), QStringLiteral("左下からいつでも取り消し可能")}
            .pick(language),
    };
    t.staleNotice = Texts4{QStringLiteral("Your previous permission expired. Just grant it once more."),
                           QStringLiteral("之前的授权已失效（例如个人文件夹被移动过），重新点一次就好。"),
                           QStringLiteral("先前的授權已失效，重新點一次就好。"),
                           QStringLiteral("以前の許可が無効になりました。もう一度許可してください。")}
                        .pick(language);
    t.buttonTitle = Texts4{QStringLiteral("Grant Home Folder & Start Scan"), QStringLiteral("授权个人文件夹，开始扫描"),
                           QStringLiteral("授權個人資料夾，開始掃描"), QStringLiteral("ホームフォルダを許可してスキャン")}
                        .pick(language);
    const QString hintFirst = Texts4{QStringLiteral("The system window opens on \""), QStringLiteral("系统窗口已帮你定位到「"),
                                     QStringLiteral("系統視窗已定位到「"), QStringLiteral("システム画面は「")}
                                  .pick(language);
    const QString hintSecond =
        Texts4{QStringLiteral("\" — just click \"Grant Access\""), QStringLiteral("」，直接点右下角「授权」"),
               QStringLiteral("」，直接點右下角「授權」"), QStringLiteral("」を表示済み・右下の「許可」をクリック")}
            .pick(language);
    t.hint = hintFirst + homeName + hintSecond;
    t.pointer = Texts4{QStringLiteral("Click here"), QStringLiteral("点这里"), QStringLiteral("點這裡"),
                       QStringLiteral("ここをクリック")}
                    .pick(language);
    t.cancelChip = Texts4{QStringLiteral("Cancel"), QStringLiteral("取消"), QStringLiteral("取消"), QStringLiteral("キャンセル")}
                       .pick(language);
    t.grantChip = Texts4{QStringLiteral("Grant"), QStringLiteral("授权"), QStringLiteral("授權"), QStringLiteral("許可")}
                      .pick(language);
    t.recentsRow = Texts4{QStringLiteral("Recents"), QStringLiteral("最近使用"), QStringLiteral("最近使用"), QStringLiteral("最近")}
                       .pick(language);
    t.desktopRow = Texts4{QStringLiteral("Desktop"), QStringLiteral("桌面"), QStringLiteral("桌面"), QStringLiteral("デスクトップ")}
                       .pick(language);
    t.downloadsRow = Texts4{QStringLiteral("Downloads"), QStringLiteral("下载"), QStringLiteral("下載"),
                            QStringLiteral("ダウンロード")}
                         .pick(language);
    return t;
}

FolderPanelTexts homeGrantTexts(AppLanguage language, const QString& homeName) {
    const QString first = Texts4{QStringLiteral("Your home folder \""), QStringLiteral("已为你定位到个人文件夹「"),
                                 QStringLiteral("已為你定位到個人資料夾「"), QStringLiteral("ホームフォルダ「")}
                              .pick(language);
    const QString second =
        Texts4{QStringLiteral("\" is already selected. Just click \"Grant Access\". Kestrale analyzes everything locally "
                              "and uploads nothing."),
               QStringLiteral("」，直接点右下角「授权」即可。Kestrale 只在本机分析，不上传任何文件。"),
               QStringLiteral("」，直接點右下角「授權」即可。"),
               QStringLiteral("」を選択済みです。右下の「許可」をクリックするだけ。解析はすべてローカルで行われます。")}
            .pick(language);
    return {grantPrompt(language), first + homeName + second};
}

FolderPanelTexts applicationsPanelTexts(AppLanguage language) {
    const QString message =
        Texts4{QStringLiteral("Uninstalling apps requires access to the Applications folder. It's preselected — just "
                              "click \"Grant Access\"."),
               QStringLiteral("卸载应用需要访问「应用程序」文件夹。已为你定位好，直接点「授权」即可。"),
               QStringLiteral("卸載應用需要存取「應用程式」資料夾，直接點「授權」即可。"),
               QStringLiteral("アプリの削除には「アプリケーション」フォルダへのアクセスが必要です。「許可」をクリックしてください。")}
            .pick(language);
    return {grantPrompt(language), message};
}

QString accessRowLabel(AppLanguage language, bool coversWholeHome, const QString& grantedName) {
    const QString word = coversWholeHome ? Texts4{QStringLiteral("Access"), QStringLiteral("已授权"),
                                                  QStringLiteral("已授權"), QStringLiteral("許可済み")}
                                               .pick(language)
                                         : Texts4{QStringLiteral("Partial"), QStringLiteral("部分授权"),
                                                  QStringLiteral("部分授權"), QStringLiteral("一部許可")}
                                               .pick(language);
    return word + QStringLiteral(" \u00B7 ") + grantedName;
}

AccessMenuTexts accessMenuTexts(AppLanguage language, bool applicationsGranted) {
    AccessMenuTexts t;
    t.regrantHome = Texts4{QStringLiteral("Re-grant Home Folder"), QStringLiteral("重新授权个人文件夹"),
                           QStringLiteral("重新授權個人資料夾"), QStringLiteral("ホームフォルダを再許可")}
                        .pick(language);
    t.applications = applicationsGranted
                         ? Texts4{QStringLiteral("✓ Applications folder granted"), QStringLiteral("✓ 已授权「应用程序」文件夹"),
                                  QStringLiteral("✓ 已授權「應用程式」資料夾"), QStringLiteral("✓「アプリケーション」許可済み")}
                               .pick(language)
                         : Texts4{QStringLiteral("Grant Applications Folder (for uninstall)"),
                                  QStringLiteral("授权「应用程序」文件夹（卸载需要）"), QStringLiteral("授權「應用程式」資料夾（卸載需要）"),
                                  QStringLiteral("「アプリケーション」を許可（削除用）")}
                               .pick(language);
    t.revokeAll = Texts4{QStringLiteral("Revoke All Access"), QStringLiteral("撤销全部授权"), QStringLiteral("撤銷全部授權"),
                         QStringLiteral("すべての許可を取り消す")}
                      .pick(language);
    return t;
}

ApplicationsGrantTexts applicationsGrantTexts(AppLanguage language) {
    return {Texts4{QStringLiteral("Full uninstall needs one more permission: the Applications folder"),
                   QStringLiteral("连根卸载需要再授权一次「应用程序」文件夹"), QStringLiteral("連根卸載需要再授權一次「應用程式」資料夾"),
                   QStringLiteral("完全削除には「アプリケーション」フォルダの許可が必要です")}
                .pick(language),
            Texts4{QStringLiteral("Cache-only cleaning doesn't need this."), QStringLiteral("只清应用缓存不需要这一步。"),
                   QStringLiteral("只清應用快取不需要這一步。"), QStringLiteral("キャッシュのみの削除には不要です。")}
                .pick(language),
            Texts4{QStringLiteral("Grant Access"), QStringLiteral("一键授权"), QStringLiteral("一鍵授權"),
                   QStringLiteral("許可する")}
                .pick(language)};
}

PrimaryCleanRoute primaryCleanRoute(Workspace workspace, bool onlyCache, bool isSandboxed,
                                    bool applicationsGranted) {
    const bool fullUninstall = workspace == Workspace::appSlimming && !onlyCache;
    return fullUninstall && isSandboxed && !applicationsGranted ? PrimaryCleanRoute::askApplicationsThenUninstall
                                                                : PrimaryCleanRoute::directClean;
}
