#include "window/CleanConfirmationTexts.h"

#include "core/text/DiskFormat.h"
#include "language/Texts4.h"
#include "platform/text/Decimal.h"

CleanConfirmationTexts cleanConfirmationTexts(bool trashOn, int count, qint64 bytes, AppLanguage language) {
    const QString n = Decimal::text(count);
    const QString b = DiskFormat::bytes(bytes);
    if (trashOn) {
        return {
            Texts4{QStringLiteral("Move Selected Items to Trash?"), QStringLiteral("确认移入系统回收站？"),
                   QStringLiteral("確認移入系統資源回收筒？"), QStringLiteral("選択項目をゴミ箱へ移動しますか？")}
                .pick(language),
            // English alone has a singular: "1 selected item".
            Texts4{"Move " + n + (count == 1 ? " selected item (" : " selected items (") + b +
                       ") to Trash. You can restore them anytime with ⌘Z Undo.",
                   "即将把已勾选的 " + n + " 项（共 " + b + "）安全移入回收站，清理后可随时按 ⌘Z 原路还原。",
                   "即將把已勾選的 " + n + " 項（共 " + b + "）移入資源回收筒，可隨時按 ⌘Z 還原。",
                   n + " 件（合計 " + b + "）をゴミ箱へ移動します。⌘Zでいつでも復元可能です。"}
                .pick(language),
            Texts4{"Move to Trash (" + b + ")", "移入回收站 (" + b + ")", "移入資源回收筒 (" + b + ")",
                   "ゴミ箱へ移動 (" + b + ")"}
                .pick(language),
        };
    }
    return {
        Texts4{QStringLiteral("Permanently Delete Selected Items?"), QStringLiteral("确认永久删除所选文件？"),
               QStringLiteral("確認永久刪除所選檔案？"), QStringLiteral("選択項目を完全に削除しますか？")}
            .pick(language),
        Texts4{"This will permanently delete " + n + (count == 1 ? " item (" : " items (") + b +
                   ") immediately without using Trash and cannot be undone.",
               "即将直接永久删除 " + n + " 项（共 " + b + "），不经过回收站且不可通过 ⌘Z 撤回还原。",
               "即將直接永久刪除 " + n + " 項（共 " + b + "），不可透過 ⌘Z 撤回還原。",
               n + " 件（合計 " + b + "）をゴミ箱を経由せず完全に削除します。元に戻せません。"}
            .pick(language),
        Texts4{"Permanently Delete (" + b + ")", "确认永久删除 (" + b + ")", "確認永久刪除 (" + b + ")",
               "完全に削除 (" + b + ")"}
            .pick(language),
    };
}

CleanConfirmationTexts partlyForGoodConfirmationTexts(int forGoodCount, qint64 forGoodBytes, int trashCount,
                                                      qint64 trashBytes, AppLanguage language) {
    CleanConfirmationTexts texts = cleanConfirmationTexts(false, forGoodCount, forGoodBytes, language);
    if (trashCount > 0) {
        texts.message += u'\n' + cleanConfirmationTexts(true, trashCount, trashBytes, language).message;
    }
    return texts;
}

QString cleanItemListing(const QList<std::pair<QString, qint64>>& items, AppLanguage language) {
    constexpr int kNamed = 5;
    QStringList lines;
    for (int i = 0; i < items.size() && i < kNamed; ++i) {
        lines << QStringLiteral("• ") + items[i].first + QStringLiteral(" — ") + DiskFormat::bytes(items[i].second);
    }
    if (items.size() > kNamed) {
        const QString more = Decimal::text(int(items.size()) - kNamed);
        lines << Texts4{"and " + more + " more", "以及另外 " + more + " 项", "以及另外 " + more + " 項",
                        "ほか " + more + " 件"}
                     .pick(language);
    }
    return lines.join(u'\n');
}
