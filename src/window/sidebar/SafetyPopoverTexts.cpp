#include "window/sidebar/SafetyPopoverTexts.h"

#include "language/Texts4.h"

SafetyPopoverTexts safetyPopoverTexts(AppLanguage language) {
    SafetyPopoverTexts texts;
    texts.title = Texts4{QStringLiteral("Safety Rules & Ignored Paths"), QStringLiteral("Kestrale 安全保护与自定义免扫白名单"),
                         QStringLiteral("Kestrale 安全保護與自訂免掃白名單"), QStringLiteral("安全ルール・除外パス管理")}
                      .pick(language);
    texts.resetButton = Texts4{QStringLiteral("Reset Ignored"), QStringLiteral("清空自定义"), QStringLiteral("清空自訂"),
                               QStringLiteral("すべて解除")}
                            .pick(language);
    texts.promises = {
        Texts4{QStringLiteral("Browser Cookies, Logins & Passwords excluded"),
               QStringLiteral("浏览器 Cookies / 登录态与密码永久豁免扫描"), QStringLiteral("瀏覽器 Cookies / 登入態永久豁免掃描"),
               QStringLiteral("ブラウザのCookieとログイン情報を永久保護")}
            .pick(language),
        Texts4{QStringLiteral("WeChat & Feishu chat databases untouched"), QStringLiteral("微信 / 飞书本地聊天主数据库物理跳过"),
               QStringLiteral("微信 / 飛書本地聊天主資料庫物理跳過"), QStringLiteral("WeChat・Feishuのチャット履歴を物理隔離")}
            .pick(language),
        Texts4{QStringLiteral("Moved to Trash first with ⌘Z Undo Restore"), QStringLiteral("默认移入回收站，支持 ⌘Z 一键原路还原"),
               QStringLiteral("預設移入資源回收筒，支援 ⌘Z 一鍵原路還原"), QStringLiteral("ゴミ箱へ移動＆⌘Zで元の場所へ復元可能")}
            .pick(language),
    };
    texts.listCaption = Texts4{QStringLiteral("Custom Ignored Paths (Right-click any item to add)"),
                               QStringLiteral("自定义免扫目录（任意条目右键可添加）"), QStringLiteral("自訂免掃目錄（任意條目右鍵可加入）"),
                               QStringLiteral("カスタム除外パス（右クリックで追加可能）")}
                            .pick(language);
    texts.emptyList = Texts4{QStringLiteral("No custom ignored paths yet"), QStringLiteral("暂无自定义免扫路径"),
                             QStringLiteral("暫無自訂免掃路徑"), QStringLiteral("カスタム除外パスはありません")}
                          .pick(language);
    return texts;
}
