#include "clean/banner/CleaningBanner.h"

#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"
#include "platform/text/Decimal.h"

namespace {

QString quoted(const QString& name) { return u'"' + name + u'"'; }
QString corner(const QString& name) { return QStringLiteral("「") + name + QStringLiteral("」"); }

// Every language spelled out, so that a suffix can follow: the Traditional text converted from the
// Simplified one, and Japanese words of our own where the banner had none.
CleaningBanner::Texts complete(CleaningBanner::Texts t, const QString& japanese) {
    if (!t.zhHant) t.zhHant = DefaultLocale::toTraditional(t.zhHans);
    if (!t.ja) t.ja = japanese;
    return t;
}

// `more` after `t`, language by language; both have every language (complete()).
CleaningBanner::Texts appended(CleaningBanner::Texts t, const CleaningBanner::Texts& more) {
    Q_ASSERT(t.zhHant && t.ja && more.zhHant && more.ja);
    t.en += more.en;
    t.zhHans += more.zhHans;
    *t.zhHant += *more.zhHant;
    *t.ja += *more.ja;
    return t;
}

CleaningBanner::Texts historyNotSavedSuffix() {
    return {QStringLiteral(" · Could not save the undo record"), QStringLiteral(" · 撤销记录未能保存"),
            QStringLiteral(" · 撤銷記錄未能儲存"), QStringLiteral(" · 元に戻すための記録を保存できませんでした")};
}

struct Suffix {
    QString en;
    QString zh;
    QString ja;
};

// What a purge left alone: the running applications, else the number of skipped items.
Suffix skippedSuffix(const CleaningBanner& b) {
    if (!b.busyApplications.isEmpty()) {
        const QString names = b.busyApplications.join(QStringLiteral(", "));
        return {QStringLiteral(" · Skipped active app(s): quit ") + names + QStringLiteral(" first"),
                QStringLiteral(" · 已跳过运行中软件 (") + names + QStringLiteral(")，请退出后再清"),
                QStringLiteral(" · 実行中のアプリをスキップしました：") + names + QStringLiteral(" を終了してから再度お試しください")};
    }
    if (const int busy = b.skippedCount - b.unrecordedCount - b.changedCount; busy > 0) {
        const QString s = Decimal::text(busy);
        return {QStringLiteral(" (") + s + QStringLiteral(" busy/protected skipped)"),
                QStringLiteral("（") + s + QStringLiteral(" 项占用或保护已跳过）"),
                QStringLiteral("（使用中または保護された ") + s + QStringLiteral(" 件をスキップ）")};
    }
    return {};
}

// Items never moved because neither their .trashinfo nor their record could be written (a full disk).
// Follows the words of a purge that moved items to the Trash, which spell out every language.
CleaningBanner::Texts withUnrecorded(const CleaningBanner& b, const CleaningBanner::Texts& moved) {
    const QString u = Decimal::text(b.unrecordedCount);
    return appended(moved,
                    {QStringLiteral(" · ") + u + QStringLiteral(" items left in place: no room to save the way to restore them"),
                     QStringLiteral(" · ") + u + QStringLiteral(" 项未移动：磁盘空间不足，无法保存还原记录"),
                     QStringLiteral(" · ") + u + QStringLiteral(" 項未移動：磁碟空間不足，無法儲存還原記錄"),
                     QStringLiteral(" · ") + u + QStringLiteral(" 件は移動していません：復元用の記録を保存する空き容量がありません")});
}

// Items not deleted for good because the place held something else than the scan saw (a file that grew,
// a folder or another file in its place). `japanese` stands in for Japanese words `t` does not have.
CleaningBanner::Texts withChanged(const CleaningBanner& b, const CleaningBanner::Texts& t, const QString& japanese) {
    const QString c = Decimal::text(b.changedCount);
    return appended(complete(t, japanese),
                    {QStringLiteral(" · ") + c + QStringLiteral(" items left in place: they changed since the scan"),
                     QStringLiteral(" · ") + c + QStringLiteral(" 项未删除：扫描后已有变动"),
                     QStringLiteral(" · ") + c + QStringLiteral(" 項未刪除：掃描後已有變動"),
                     QStringLiteral(" · ") + c + QStringLiteral(" 件は削除していません：スキャン後に変更されています")});
}

// A purge with the Trash on, every language spelled out: what went to the Trash, and apart from it the
// temporary items that were deleted for good.
CleaningBanner::Texts movedTexts(const CleaningBanner& b) {
    const QString moved = Decimal::text(b.count - b.deletedCount);
    const QString bytes = DiskFormat::bytes(b.bytes);
    const Suffix suffix = skippedSuffix(b);
    CleaningBanner::Texts t{QStringLiteral("Moved ") + moved + u' ' + b.label + QStringLiteral(" to Trash"),
                            QStringLiteral("已移入废纸篓 ") + moved + QStringLiteral(" 项") + b.label,
                            QStringLiteral("已移入廢紙簍 ") + moved + QStringLiteral(" 項") + b.label,
                            moved + QStringLiteral(" 件の") + b.label + QStringLiteral("をゴミ箱に移動")};
    if (b.deletedCount > 0) {
        const QString d = Decimal::text(b.deletedCount);
        t.en += QStringLiteral(" · Permanently deleted ") + d + QStringLiteral(" temporary items");
        t.zhHans += QStringLiteral(" · 永久删除 ") + d + QStringLiteral(" 项临时文件");
        *t.zhHant += QStringLiteral(" · 永久刪除 ") + d + QStringLiteral(" 項臨時檔案");
        *t.ja += QStringLiteral(" · 一時ファイル ") + d + QStringLiteral(" 件を完全に削除");
    }
    t.en += QStringLiteral(" · Freed ") + bytes + suffix.en;
    t.zhHans += QStringLiteral(" · 腾出 ") + bytes + suffix.zh;
    *t.zhHant += QStringLiteral(" · 騰出 ") + bytes + DefaultLocale::toTraditional(suffix.zh);
    *t.ja += QStringLiteral(" · ") + bytes + QStringLiteral(" を解放") + suffix.ja;
    return t;
}

CleaningBanner::Texts unchangedPurgeTexts(const CleaningBanner& b);

CleaningBanner::Texts purgeTexts(const CleaningBanner& b) {
    const CleaningBanner::Texts t = unchangedPurgeTexts(b);
    if (b.changedCount <= 0) return t;
    // The Japanese words of a purge that had none, needed once the suffix follows.
    const QString japanese = Decimal::text(b.count) + QStringLiteral(" 件の") + b.label +
                             (b.movedToTrash ? QStringLiteral("をゴミ箱に移動") : QStringLiteral("を完全に削除")) +
                             QStringLiteral(" · ") + DiskFormat::bytes(b.bytes) + QStringLiteral(" を解放") +
                             skippedSuffix(b).ja;
    return withChanged(b, t, japanese);
}

CleaningBanner::Texts unchangedPurgeTexts(const CleaningBanner& b) {
    const QString c = Decimal::text(b.count);
    const QString bytes = DiskFormat::bytes(b.bytes);
    const Suffix suffix = skippedSuffix(b);
    if (b.movedToTrash && (b.unrecordedCount > 0 || b.deletedCount > 0)) {
        const CleaningBanner::Texts moved = movedTexts(b);
        return b.unrecordedCount > 0 ? withUnrecorded(b, moved) : moved;
    }
    if (b.movedToTrash) {
        return {QStringLiteral("Moved ") + c + u' ' + b.label + QStringLiteral(" to Trash · Freed ") + bytes + suffix.en,
                QStringLiteral("已移入废纸篓 ") + c + QStringLiteral(" 项") + b.label + QStringLiteral(" · 腾出 ") + bytes +
                    suffix.zh};
    }
    return {QStringLiteral("Permanently Deleted ") + c + u' ' + b.label + QStringLiteral(" · Freed ") + bytes +
                suffix.en,
            QStringLiteral("已永久删除 ") + c + QStringLiteral(" 项") + b.label + QStringLiteral(" · 释放 ") + bytes +
                suffix.zh};
}

// The purge went through, but the record that Undo and restore rely on is not on the disk.
CleaningBanner::Texts purgeHistoryNotSavedTexts(const CleaningBanner& b) {
    CleaningBanner::Texts t = appended(movedTexts(b), historyNotSavedSuffix());
    if (b.unrecordedCount > 0) t = withUnrecorded(b, t);
    return b.changedCount > 0 ? withChanged(b, t, *t.ja) : t;
}

CleaningBanner::Texts restoreFailureReason(CleaningBanner::RestoreFailure reason) {
    using Failure = CleaningBanner::RestoreFailure;
    switch (reason) {
        case Failure::permission:
            return {QStringLiteral(": access denied"), QStringLiteral("：没有访问权限"), QStringLiteral("：沒有存取權限"),
                    QStringLiteral("：アクセスが拒否されました")};
        case Failure::other:
            return {QStringLiteral(": the move failed"), QStringLiteral("：移动失败"), QStringLiteral("：移動失敗"),
                    QStringLiteral("：移動できませんでした")};
        case Failure::notRecordedItem:
            return {QStringLiteral(": the Trash holds other items under their names"),
                    QStringLiteral("：废纸篓中同名的项目并非当时清理的项目"),
                    QStringLiteral("：廢紙簍中同名的項目並非當時清理的項目"),
                    QStringLiteral("：ゴミ箱内の同じ名前の項目はクリーンした項目ではありません")};
        case Failure::mixed:
            break;
    }
    return {QString(), QString(), QString(), QString()};
}

// The Japanese words of the banners that had none, used once a suffix needs them.
QString japaneseBase(const CleaningBanner& b) {
    const QString n = Decimal::text(b.count);
    const QString bytes = DiskFormat::bytes(b.bytes);
    using Kind = CleaningBanner::Kind;
    switch (b.kind) {
        case Kind::restoreAll: return n + QStringLiteral(" 件（") + bytes + QStringLiteral("）を元のフォルダに復元しました");
        case Kind::restoreAllNothing: return QStringLiteral("以前の項目はすでにゴミ箱から完全に削除されています。");
        case Kind::restoreSingle: return corner(b.name) + QStringLiteral("を ") + b.folder + QStringLiteral(" に復元しました");
        case Kind::restoreSingleRenamed:
            return corner(b.name) + QStringLiteral("として復元しました（既存のファイルはそのままです）");
        case Kind::restoreSingleMissing: return corner(b.name) + QStringLiteral("はすでにゴミ箱から消去されています。");
        case Kind::trashEmptied:
            return QStringLiteral("ゴミ箱を完全に空にしました（") + n + QStringLiteral(" 件）· ") + bytes + QStringLiteral(" を解放");
        case Kind::trashUnreadable: return QStringLiteral("ゴミ箱を読み取れませんでした。フォルダの権限を確認してください。");
        default: break;
    }
    return QString();
}

}  // namespace

CleaningBanner::Category CleaningBanner::category() const {
    switch (kind) {
        case Kind::purge:
            return Category::purge;
        case Kind::purgeHistoryNotSaved:
            return Category::failure;
        case Kind::undo:
        case Kind::undoAlreadyGone:
        case Kind::restoreAll:
        case Kind::restoreAllNothing:
        case Kind::restoreSingle:
        case Kind::restoreSingleRenamed:
        case Kind::restoreSingleGone:
        case Kind::restoreSingleMissing:
            return Category::restore;
        case Kind::restoreSingleFailed:
        case Kind::restoreSingleNotRecorded:
        case Kind::restoreAllFailed:
        case Kind::trashUnreadable:
        case Kind::historyPartlyUnreadable:
        case Kind::historyUnreadable:
            return Category::failure;
        case Kind::ignore:
            return Category::ignore;
        case Kind::trashEmptied:
        case Kind::trashAlreadyEmpty:
            return Category::emptying;
    }
    return Category::failure;
}

QString CleaningBanner::text() const {
    const Texts t = texts();
    return DefaultLocale::bi(t.en, t.zhHans, t.zhHant, t.ja);
}

CleaningBanner::Texts CleaningBanner::texts() const {
    const bool someFailed = failedCount > 0 && (kind == Kind::undo || kind == Kind::restoreAll);
    if (!someFailed && !historyNotSaved) return ownTexts();
    Texts t = complete(ownTexts(), japaneseBase(*this));
    if (someFailed) {
        const QString f = Decimal::text(failedCount);
        t = appended(t, appended(Texts{QStringLiteral(" · ") + f + QStringLiteral(" could not be restored"),
                                       QStringLiteral(" · ") + f + QStringLiteral(" 项无法还原"),
                                       QStringLiteral(" · ") + f + QStringLiteral(" 項無法還原"),
                                       QStringLiteral(" · ") + f + QStringLiteral(" 件を復元できませんでした")},
                                 restoreFailureReason(failureReason)));
    }
    if (historyNotSaved) t = appended(t, historyNotSavedSuffix());
    return t;
}

CleaningBanner::Texts CleaningBanner::ownTexts() const {
    const QString n = Decimal::text(count);
    const QString b = DiskFormat::bytes(bytes);
    switch (kind) {
        case Kind::purge:
            return purgeTexts(*this);
        case Kind::purgeHistoryNotSaved:
            return purgeHistoryNotSavedTexts(*this);
        case Kind::undo:
            return {QStringLiteral("Undo complete · Restored ") + n + QStringLiteral(" items (") + b + u')',
                    QStringLiteral("已撤销上次清理 · 原路还原 ") + n + QStringLiteral(" 项（") + b + QStringLiteral("）"),
                    std::nullopt,
                    QStringLiteral("元に戻しました · ") + n + QStringLiteral(" 件（") + b + QStringLiteral("）を復元")};
        case Kind::undoAlreadyGone:
            return {QStringLiteral("Last cleaned batch was already permanently removed from System Trash."),
                    QStringLiteral("上次清理的项目已从系统废纸篓永久清空，已自动跳过失效记录。"),
                    QStringLiteral("上次清理的項目已從系統廢紙簍永久清空，已自動跳過失效記錄。"),
                    QStringLiteral("直前のクリーン項目はすでにゴミ箱から完全削除されています。")};
        case Kind::restoreAll:
            return {QStringLiteral("Restored ") + n + QStringLiteral(" items (") + b + QStringLiteral(") to original folders"),
                    QStringLiteral("已为您原路还原 ") + n + QStringLiteral(" 项文件（共 ") + b + QStringLiteral("）")};
        case Kind::restoreAllNothing:
            return {QStringLiteral("Previous items were already permanently removed from System Trash."),
                    QStringLiteral("历史项目已从系统废纸篓永久清空，已自动清理失效记录。")};
        case Kind::restoreAllFailed: {
            const QString f = Decimal::text(failedCount);
            return appended(Texts{QStringLiteral("Could not restore ") + f + QStringLiteral(" items"),
                                  QStringLiteral("无法还原 ") + f + QStringLiteral(" 项"),
                                  QStringLiteral("無法還原 ") + f + QStringLiteral(" 項"),
                                  f + QStringLiteral(" 件を復元できませんでした")},
                            restoreFailureReason(failureReason));
        }
        case Kind::restoreSingle:
            return {QStringLiteral("Restored ") + quoted(name) + QStringLiteral(" back to ") + folder,
                    QStringLiteral("已将") + corner(name) + QStringLiteral("原路还原至 ") + folder};
        case Kind::restoreSingleRenamed:
            return {QStringLiteral("Restored as ") + quoted(name) + QStringLiteral(" (kept existing file intact)"),
                    QStringLiteral("原路径已有新文件，已安全还原为") + corner(name)};
        case Kind::restoreSingleGone:
            return {quoted(name) + QStringLiteral(" was already permanently removed from System Trash and cannot be restored."),
                    corner(name) + QStringLiteral("已从系统废纸篓永久清空，无法再次还原。"),
                    corner(name) + QStringLiteral("已從系統廢紙簍永久清空，無法再次還原。"),
                    corner(name) + QStringLiteral("はすでにゴミ箱から完全に削除されているため復元できません。")};
        case Kind::restoreSingleMissing:
            return {quoted(name) + QStringLiteral(" was already emptied from Trash."),
                    corner(name) + QStringLiteral("已从系统废纸篓清空。")};
        case Kind::restoreSingleFailed:
            return {QStringLiteral("Could not restore ") + quoted(name) +
                        QStringLiteral(" — check folder permissions or Reveal in Trash."),
                    QStringLiteral("无法还原") + corner(name) + QStringLiteral("，请检查原目录写入权限。"), std::nullopt,
                    corner(name) + QStringLiteral("を復元できませんでした。フォルダ権限を確認してください。")};
        case Kind::restoreSingleNotRecorded:
            return {QStringLiteral("Could not restore ") + quoted(name) +
                        QStringLiteral(": the item under its name in the Trash is not the one that was cleaned. Its record is kept."),
                    QStringLiteral("无法还原") + corner(name) + QStringLiteral("：废纸篓中同名的项目并非当时清理的项目，已保留其记录。"),
                    QStringLiteral("無法還原") + corner(name) + QStringLiteral("：廢紙簍中同名的項目並非當時清理的項目，已保留其記錄。"),
                    corner(name) + QStringLiteral("を復元できませんでした：ゴミ箱内の同じ名前の項目はクリーンした項目ではありません。記録は残しています。")};
        case Kind::ignore:
            return {QStringLiteral("Added ") + quoted(label) + QStringLiteral(" to Permanent Ignore Whitelist"),
                    QStringLiteral("已将") + corner(label) + QStringLiteral("加入永久忽略白名单"),
                    QStringLiteral("已將") + corner(label) + QStringLiteral("加入永久忽略白名單"),
                    corner(label) + QStringLiteral("を除外リストに追加しました")};
        case Kind::trashEmptied:
            return {QStringLiteral("Permanently Emptied Trash (") + n + QStringLiteral(" items) · Reclaimed ") + b,
                    QStringLiteral("已永久清空废纸篓 (") + n + QStringLiteral(" 项) · 物理释放 ") + b};
        case Kind::trashAlreadyEmpty:
            return {QStringLiteral("System Trash is already empty."), QStringLiteral("废纸篓当前已是空置状态。"),
                    std::nullopt, QStringLiteral("ゴミ箱はすでに空です。")};
        case Kind::historyPartlyUnreadable:
            return {QStringLiteral("Some undo records could not be read; the rest can still be restored."),
                    QStringLiteral("部分撤销记录无法读取，其余记录仍可还原。"),
                    QStringLiteral("部分撤銷記錄無法讀取，其餘記錄仍可還原。"),
                    QStringLiteral("一部の取り消し記録を読み取れませんでした。残りの記録は引き続き復元できます。")};
        case Kind::historyUnreadable:
            return {QStringLiteral("The undo records could not be read, so nothing can be restored from here. Items "
                                   "still in the Trash can be restored from the file manager."),
                    QStringLiteral("撤销记录无法读取，无法在此还原。仍在废纸篓中的项目可在文件管理器中还原。"),
                    QStringLiteral("撤銷記錄無法讀取，無法在此還原。仍在廢紙簍中的項目可在檔案管理器中還原。"),
                    QStringLiteral("取り消し記録を読み取れなかったため、ここからは復元できません。ゴミ箱に残っている項目はファイルマネージャーから復元できます。")};
        case Kind::trashUnreadable:
            return {QStringLiteral("Could not read System Trash. Check folder permissions."),
                    QStringLiteral("无法读取系统废纸篓，请检查文件夹权限。")};
    }
    return {QString(), QString()};
}

QString trashEmptyingProgressText() {
    return DefaultLocale::bi(QStringLiteral("Permanently emptying System Trash..."),
                                QStringLiteral("正在永久清空系统废纸篓..."), std::nullopt,
                                QStringLiteral("ゴミ箱を完全に空にしています..."));
}
