#include "clean/banner/CleaningBanner.h"

#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"
#include "platform/text/Decimal.h"

namespace {

QString quoted(const QString& name) { return u'"' + name + u'"'; }
QString corner(const QString& name) { return QStringLiteral("「") + name + QStringLiteral("」"); }
// The English noun after a count: " item" for one, " items" for any other number.
QString items(qint64 count) { return count == 1 ? QStringLiteral(" item") : QStringLiteral(" items"); }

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
    if (const int busy = b.skippedCount - b.unrecordedCount - b.changedCount - b.deniedCount - b.moveFailedCount;
        busy > 0) {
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
                    {QStringLiteral(" · ") + u + items(b.unrecordedCount) +
                         (b.unrecordedCount == 1 ? QStringLiteral(" left in place: no room to save the way to restore it")
                                                  : QStringLiteral(" left in place: no room to save the way to restore them")),
                     QStringLiteral(" · ") + u + QStringLiteral(" 项未移动：磁盘空间不足，无法保存还原记录"),
                     QStringLiteral(" · ") + u + QStringLiteral(" 項未移動：磁碟空間不足，無法儲存還原記錄"),
                     QStringLiteral(" · ") + u + QStringLiteral(" 件は移動していません：復元用の記録を保存する空き容量がありません")});
}

// Items not deleted for good because the place held something else than the scan saw (a file that grew,
// a folder or another file in its place).
CleaningBanner::Texts withChanged(const CleaningBanner& b, const CleaningBanner::Texts& t) {
    const QString c = Decimal::text(b.changedCount);
    return appended(t,
                    {QStringLiteral(" · ") + c + items(b.changedCount) +
                         (b.changedCount == 1 ? QStringLiteral(" left in place: it changed since the scan")
                                              : QStringLiteral(" left in place: they changed since the scan")),
                     QStringLiteral(" · ") + c + QStringLiteral(" 项未删除：扫描后已有变动"),
                     QStringLiteral(" · ") + c + QStringLiteral(" 項未刪除：掃描後已有變動"),
                     QStringLiteral(" · ") + c + QStringLiteral(" 件は削除していません：スキャン後に変更されています")});
}

using Texts = CleaningBanner::Texts;

// Why items were left in place, as a clause that reads for one item and for several.
Texts deniedReason(bool trashOn) {
    return trashOn ? Texts{QStringLiteral("no permission to move it out of its folder"),
                           QStringLiteral("没有将其移出所在文件夹的权限"), QStringLiteral("沒有將其移出所在資料夾的權限"),
                           QStringLiteral("元のフォルダから移動する権限がありません")}
                   : Texts{QStringLiteral("no permission to delete it from its folder"),
                           QStringLiteral("没有从所在文件夹删除它的权限"), QStringLiteral("沒有從所在資料夾刪除它的權限"),
                           QStringLiteral("元のフォルダから削除する権限がありません")};
}

Texts moveFailedReason(bool trashOn) {
    return trashOn ? Texts{QStringLiteral("the move failed"), QStringLiteral("移动失败"), QStringLiteral("移動失敗"),
                           QStringLiteral("移動できませんでした")}
                   : Texts{QStringLiteral("the deletion failed"), QStringLiteral("删除失败"), QStringLiteral("刪除失敗"),
                           QStringLiteral("削除できませんでした")};
}

// Items left in place for want of permission, or because their move failed otherwise, after the words of
// a purge that removed something.
Texts withMoveFailures(const CleaningBanner& b, Texts t) {
    const auto part = [&](int count, const Texts& reason) {
        const QString c = Decimal::text(count);
        const bool trashOn = b.movedToTrash;
        return appended(t, {QStringLiteral(" · ") + c + items(count) + QStringLiteral(" left in place: ") + reason.en,
                            QStringLiteral(" · ") + c + (trashOn ? QStringLiteral(" 项未移动：") : QStringLiteral(" 项未删除：")) +
                                reason.zhHans,
                            QStringLiteral(" · ") + c + (trashOn ? QStringLiteral(" 項未移動：") : QStringLiteral(" 項未刪除：")) +
                                *reason.zhHant,
                            QStringLiteral(" · ") + c +
                                (trashOn ? QStringLiteral(" 件は移動していません：") : QStringLiteral(" 件は削除していません：")) +
                                *reason.ja});
    };
    if (b.deniedCount > 0) t = part(b.deniedCount, deniedReason(b.movedToTrash));
    if (b.moveFailedCount > 0) t = part(b.moveFailedCount, moveFailedReason(b.movedToTrash));
    return t;
}

// A purge that removed nothing: what it could not do, and each reason, with how many items it kept when
// the batch held more than one.
Texts nothingRemovedTexts(const CleaningBanner& b) {
    const bool trashOn = b.movedToTrash;
    const bool one = b.skippedCount == 1;
    Texts head = !b.name.isEmpty() && one
                     ? (trashOn ? Texts{QStringLiteral("Could not move ") + quoted(b.name) + QStringLiteral(" to Trash"),
                                        QStringLiteral("未能将") + corner(b.name) + QStringLiteral("移入回收站"),
                                        QStringLiteral("未能將") + corner(b.name) + QStringLiteral("移入資源回收筒"),
                                        corner(b.name) + QStringLiteral("をゴミ箱に移動できませんでした")}
                                : Texts{QStringLiteral("Could not delete ") + quoted(b.name),
                                        QStringLiteral("未能删除") + corner(b.name), QStringLiteral("未能刪除") + corner(b.name),
                                        corner(b.name) + QStringLiteral("を削除できませんでした")})
                     : (trashOn ? Texts{QStringLiteral("Nothing was moved to Trash"), QStringLiteral("没有任何项目移入回收站"),
                                        QStringLiteral("沒有任何項目移入資源回收筒"),
                                        QStringLiteral("ゴミ箱に移動した項目はありません")}
                                : Texts{QStringLiteral("Nothing was deleted"), QStringLiteral("没有删除任何项目"),
                                        QStringLiteral("沒有刪除任何項目"), QStringLiteral("削除した項目はありません")});
    const int refused = b.skippedCount - b.unrecordedCount - b.changedCount - b.deniedCount - b.moveFailedCount;
    QList<std::pair<int, Texts>> reasons;
    if (refused > 0 && !b.busyApplications.isEmpty()) {
        const QString names = b.busyApplications.join(QStringLiteral(", "));
        reasons.append({refused, {QStringLiteral("in use by ") + names + QStringLiteral(", quit it first"),
                                  QStringLiteral("正被 ") + names + QStringLiteral(" 使用，请先退出"),
                                  QStringLiteral("正被 ") + names + QStringLiteral(" 使用，請先結束"),
                                  names + QStringLiteral(" が使用中です。終了してから再度お試しください")}});
    } else if (refused > 0) {
        reasons.append({refused, {QStringLiteral("a protected place or a kept copy"),
                                  QStringLiteral("受保护的位置或保留的副本"),
                                  QStringLiteral("受保護的位置或保留的副本"),
                                  QStringLiteral("保護された場所または残すコピーです")}});
    }
    if (b.deniedCount > 0) reasons.append({b.deniedCount, deniedReason(trashOn)});
    if (b.changedCount > 0) {
        reasons.append({b.changedCount, {QStringLiteral("it changed since the scan"), QStringLiteral("扫描后已有变动"),
                                         QStringLiteral("掃描後已有變動"), QStringLiteral("スキャン後に変更されています")}});
    }
    if (b.unrecordedCount > 0) {
        reasons.append({b.unrecordedCount, {QStringLiteral("no room to save the way to restore it"),
                                            QStringLiteral("磁盘空间不足，无法保存还原记录"),
                                            QStringLiteral("磁碟空間不足，無法儲存還原記錄"),
                                            QStringLiteral("復元用の記録を保存する空き容量がありません")}});
    }
    if (b.moveFailedCount > 0) reasons.append({b.moveFailedCount, moveFailedReason(trashOn)});

    Texts t = head;
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        const auto& [count, reason] = reasons.at(i);
        const QString c = Decimal::text(count);
        // Several items: how many each reason kept, after the reason.
        const Texts counted = one ? reason
                                  : Texts{reason.en + QStringLiteral(" (") + c + items(count) + u')',
                                          reason.zhHans + QStringLiteral("（") + c + QStringLiteral(" 项）"),
                                          *reason.zhHant + QStringLiteral("（") + c + QStringLiteral(" 項）"),
                                          *reason.ja + QStringLiteral("（") + c + QStringLiteral(" 件）")};
        const Texts joint = i == 0 ? Texts{QStringLiteral(": "), QStringLiteral("："), QStringLiteral("："), QStringLiteral("：")}
                                   : Texts{QStringLiteral(" · "), QStringLiteral(" · "), QStringLiteral(" · "), QStringLiteral(" · ")};
        t = appended(appended(t, joint), counted);
    }
    return t;
}

// The parts of a banner one after the other, " · " between them, language by language; each part has
// every language.
Texts joined(const QList<Texts>& parts) {
    const QString dot = QStringLiteral(" · ");
    Texts t = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) t = appended(t, appended(Texts{dot, dot, dot, dot}, parts.at(i)));
    return t;
}

// The one item a purge cleaned, when the banner knows its name.
bool namesOneItem(const CleaningBanner& b) { return b.count == 1 && !b.name.isEmpty(); }

Texts removedPart(const CleaningBanner& b, int moved) {
    const QString movedCount = Decimal::text(moved);
    if (namesOneItem(b)) {
        return {QStringLiteral("Moved ") + quoted(b.name) + QStringLiteral(" to Trash"),
                QStringLiteral("已将") + corner(b.name) + QStringLiteral("移入回收站"),
                QStringLiteral("已將") + corner(b.name) + QStringLiteral("移入資源回收筒"),
                corner(b.name) + QStringLiteral("をゴミ箱に移動")};
    }
    // The batch's label is a plural ("cache items"): one of them is one "of the" label.
    return {QStringLiteral("Moved ") + movedCount + (moved == 1 ? QStringLiteral(" of the ") : QStringLiteral(" ")) + b.label +
                QStringLiteral(" to Trash"),
            QStringLiteral("已移入回收站 ") + movedCount + QStringLiteral(" 项 ") + b.label,
            QStringLiteral("已移入資源回收筒 ") + movedCount + QStringLiteral(" 項 ") + b.label,
            movedCount + QStringLiteral(" 件の") + b.label + QStringLiteral("をゴミ箱に移動")};
}

// Temporary items deleted for good while the Trash was on.
Texts temporaryPart(const CleaningBanner& b) {
    if (namesOneItem(b)) {
        return {QStringLiteral("Permanently deleted temporary item ") + quoted(b.name),
                QStringLiteral("已永久删除临时文件") + corner(b.name), QStringLiteral("已永久刪除臨時檔案") + corner(b.name),
                QStringLiteral("一時ファイル") + corner(b.name) + QStringLiteral("を完全に削除")};
    }
    const QString d = Decimal::text(b.deletedCount);
    return {QStringLiteral("Permanently deleted ") + d +
                (b.deletedCount == 1 ? QStringLiteral(" temporary item") : QStringLiteral(" temporary items")),
            QStringLiteral("永久删除 ") + d + QStringLiteral(" 项临时文件"), QStringLiteral("永久刪除 ") + d + QStringLiteral(" 項臨時檔案"),
            QStringLiteral("一時ファイル ") + d + QStringLiteral(" 件を完全に削除")};
}

Texts deletedPart(const CleaningBanner& b) {
    if (namesOneItem(b)) {
        return {QStringLiteral("Permanently Deleted ") + quoted(b.name), QStringLiteral("已永久删除") + corner(b.name),
                QStringLiteral("已永久刪除") + corner(b.name), corner(b.name) + QStringLiteral("を完全に削除")};
    }
    const QString c = Decimal::text(b.count);
    return {QStringLiteral("Permanently Deleted ") + c + (b.count == 1 ? QStringLiteral(" of the ") : QStringLiteral(" ")) + b.label,
            QStringLiteral("已永久删除 ") + c + QStringLiteral(" 项 ") + b.label,
            QStringLiteral("已永久刪除 ") + c + QStringLiteral(" 項 ") + b.label,
            c + QStringLiteral(" 件の") + b.label + QStringLiteral("を完全に削除")};
}

// The space given back; none when nothing was, so a removed item never reads "Freed 0 KB".
std::optional<Texts> freedPart(const CleaningBanner& b) {
    if (b.bytes <= 0) return std::nullopt;
    const bool trashOn = b.movedToTrash;
    const Texts size = bannerSize(b.bytes);
    return Texts{QStringLiteral("Freed ") + size.en, (trashOn ? QStringLiteral("腾出 ") : QStringLiteral("释放 ")) + size.zhHans,
                 (trashOn ? QStringLiteral("騰出 ") : QStringLiteral("釋放 ")) + *size.zhHant,
                 *size.ja + QStringLiteral(" を解放")};
}

// What a purge removed and freed, in every language: the one item by its name, else the count and the
// batch's label. Every language is spelled out: the label is named in the language of the purge, and an
// English sentence around a Japanese label reads as neither.
QList<Texts> purgeParts(const CleaningBanner& b) {
    QList<Texts> parts;
    if (!b.movedToTrash) {
        parts << deletedPart(b);
    } else if (b.deletedCount > 0) {
        // Temporary items deleted for good beside what went to the Trash; a part that counts none is left out.
        if (const int moved = b.count - b.deletedCount; moved > 0) parts << removedPart(b, moved);
        parts << temporaryPart(b);
    } else {
        parts << removedPart(b, b.count);
    }
    if (const std::optional<Texts> freed = freedPart(b)) parts << *freed;
    return parts;
}

// A purge's banner with every language spelled out: what it removed and freed, and what it skipped.
Texts movedTexts(const CleaningBanner& b) {
    Texts t = joined(purgeParts(b));
    const Suffix suffix = skippedSuffix(b);
    t.en += suffix.en;
    t.zhHans += suffix.zh;
    *t.zhHant += DefaultLocale::toTraditional(suffix.zh);
    *t.ja += suffix.ja;
    return t;
}

// `t` followed by what the purge left in place: items it could not record, items that had changed.
Texts withLeftInPlace(const CleaningBanner& b, Texts t) {
    if (b.unrecordedCount > 0) t = withUnrecorded(b, t);
    if (b.changedCount > 0) t = withChanged(b, t);
    return withMoveFailures(b, t);
}

Texts purgeTexts(const CleaningBanner& b) {
    if (b.isPurgeOfNothing()) return nothingRemovedTexts(b);
    return withLeftInPlace(b, movedTexts(b));
}

// The purge went through, but the record that Undo and restore rely on is not on the disk.
CleaningBanner::Texts purgeHistoryNotSavedTexts(const CleaningBanner& b) {
    return withLeftInPlace(b, appended(movedTexts(b), historyNotSavedSuffix()));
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
                    QStringLiteral("：回收站中同名的项目并非当时清理的项目"),
                    QStringLiteral("：資源回收筒中同名的項目並非當時清理的項目"),
                    QStringLiteral("：ゴミ箱内の同じ名前の項目はクリーンした項目ではありません")};
        case Failure::mixed:
            break;
    }
    return {QString(), QString(), QString(), QString()};
}

// The Japanese words of the banners that had none.
QString japaneseBase(const CleaningBanner& b) {
    const QString n = Decimal::text(b.count);
    const QString bytes = *bannerSize(b.bytes).ja;
    using Kind = CleaningBanner::Kind;
    switch (b.kind) {
        case Kind::restoreAll: return n + QStringLiteral(" 件（") + bytes + QStringLiteral("）を元のフォルダに復元しました");
        case Kind::restoreSingle: return corner(b.name) + QStringLiteral("を ") + b.folder + QStringLiteral(" に復元しました");
        case Kind::restoreSingleRenamed:
            return corner(b.name) + QStringLiteral("として復元しました（既存のファイルはそのままです）");
        case Kind::trashEmptied:
            return QStringLiteral("ゴミ箱を完全に空にしました（") + n + QStringLiteral(" 件）· ") + bytes + QStringLiteral(" を解放");
        default: break;
    }
    return QString();
}

}  // namespace

bool CleaningBanner::isPurgeOfNothing() const {
    return (kind == Kind::purge || kind == Kind::purgeHistoryNotSaved) && count == 0 && skippedCount > 0;
}

CleaningBanner::Category CleaningBanner::category() const {
    switch (kind) {
        case Kind::purge:
            return isPurgeOfNothing() ? Category::failure : Category::purge;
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

namespace {

// Items of a batch restore that came back beside the newer file that had taken their place.
Texts renamedSuffix(int renamed) {
    const QString r = Decimal::text(renamed);
    return {renamed == 1 ? QStringLiteral(" · 1 came back as a \"(Restored)\" copy beside a newer file")
                         : QStringLiteral(" · ") + r + QStringLiteral(" came back as \"(Restored)\" copies beside newer files"),
            QStringLiteral(" · 其中 ") + r + QStringLiteral(" 项因原位置已有较新的文件，以「(Restored)」副本还原在旁"),
            QStringLiteral(" · 其中 ") + r + QStringLiteral(" 項因原位置已有較新的檔案，以「(Restored)」副本還原在旁"),
            QStringLiteral(" · うち ") + r + QStringLiteral(" 件は新しいファイルがあったため「(Restored)」付きのコピーとして隣に復元")};
}

}  // namespace

QString CleaningBanner::text() const {
    const Texts t = texts();
    return DefaultLocale::bi(t.en, t.zhHans, t.zhHant, t.ja);
}

CleaningBanner::Texts CleaningBanner::texts() const {
    const bool batchRestore = kind == Kind::undo || kind == Kind::restoreAll;
    const bool someFailed = failedCount > 0 && batchRestore;
    const bool someRenamed = renamedCount > 0 && batchRestore;
    const Texts own = ownTexts();
    if (!someFailed && !someRenamed && !historyNotSaved) return own;
    Texts t = complete(own, japaneseBase(*this));
    if (someRenamed) t = appended(t, renamedSuffix(renamedCount));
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
    const Texts size = bannerSize(bytes);
    const QString b = size.en;
    switch (kind) {
        case Kind::purge:
            return purgeTexts(*this);
        case Kind::purgeHistoryNotSaved:
            return purgeHistoryNotSavedTexts(*this);
        case Kind::undo:
            return {QStringLiteral("Undo complete · Restored ") + n + items(count) + QStringLiteral(" (") + b + u')',
                    QStringLiteral("已撤销上次清理 · 原路还原 ") + n + QStringLiteral(" 项（") + size.zhHans + QStringLiteral("）"),
                    std::nullopt,
                    QStringLiteral("元に戻しました · ") + n + QStringLiteral(" 件（") + *size.ja + QStringLiteral("）を復元")};
        case Kind::undoAlreadyGone:
            return {QStringLiteral("Last cleaned batch was already permanently removed from System Trash."),
                    QStringLiteral("上次清理的项目已从系统回收站永久清空，已自动跳过失效记录。"),
                    QStringLiteral("上次清理的項目已從系統資源回收筒永久清空，已自動跳過失效記錄。"),
                    QStringLiteral("直前のクリーン項目はすでにゴミ箱から完全削除されています。")};
        case Kind::restoreAll:
            return {QStringLiteral("Restored ") + n + items(count) + QStringLiteral(" (") + b + QStringLiteral(") to original folders"),
                    QStringLiteral("已为您原路还原 ") + n + QStringLiteral(" 项文件（共 ") + size.zhHans + QStringLiteral("）")};
        case Kind::restoreAllNothing:
            return {QStringLiteral("Previous items were already permanently removed from System Trash."),
                    QStringLiteral("历史项目已从系统回收站永久清空，已自动清理失效记录。"), std::nullopt,
                    QStringLiteral("以前の項目はすでにゴミ箱から完全に削除されています。")};
        case Kind::restoreAllFailed: {
            const QString f = Decimal::text(failedCount);
            return appended(Texts{QStringLiteral("Could not restore ") + f + items(failedCount),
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
                    corner(name) + QStringLiteral("已从系统回收站永久清空，无法再次还原。"),
                    corner(name) + QStringLiteral("已從系統資源回收筒永久清空，無法再次還原。"),
                    corner(name) + QStringLiteral("はすでにゴミ箱から完全に削除されているため復元できません。")};
        case Kind::restoreSingleMissing:
            return {quoted(name) + QStringLiteral(" was already emptied from Trash."),
                    corner(name) + QStringLiteral("已从系统回收站清空。"), std::nullopt,
                    corner(name) + QStringLiteral("はすでにゴミ箱から消去されています。")};
        case Kind::restoreSingleFailed:
            return {QStringLiteral("Could not restore ") + quoted(name) +
                        QStringLiteral(" — check folder permissions or Reveal in Trash."),
                    QStringLiteral("无法还原") + corner(name) + QStringLiteral("，请检查原目录写入权限。"), std::nullopt,
                    corner(name) + QStringLiteral("を復元できませんでした。フォルダ権限を確認してください。")};
        case Kind::restoreSingleNotRecorded:
            return {QStringLiteral("Could not restore ") + quoted(name) +
                        QStringLiteral(": the item under its name in the Trash is not the one that was cleaned. Its record is kept."),
                    QStringLiteral("无法还原") + corner(name) + QStringLiteral("：回收站中同名的项目并非当时清理的项目，已保留其记录。"),
                    QStringLiteral("無法還原") + corner(name) + QStringLiteral("：資源回收筒中同名的項目並非當時清理的項目，已保留其記錄。"),
                    corner(name) + QStringLiteral("を復元できませんでした：ゴミ箱内の同じ名前の項目はクリーンした項目ではありません。記録は残しています。")};
        case Kind::ignore:
            return {QStringLiteral("Added ") + quoted(label) + QStringLiteral(" to Permanent Ignore Whitelist"),
                    QStringLiteral("已将") + corner(label) + QStringLiteral("加入永久忽略白名单"),
                    QStringLiteral("已將") + corner(label) + QStringLiteral("加入永久忽略白名單"),
                    corner(label) + QStringLiteral("を除外リストに追加しました")};
        case Kind::trashEmptied:
            return {QStringLiteral("Permanently Emptied Trash (") + n + items(count) + QStringLiteral(") · Reclaimed ") + b,
                    QStringLiteral("已永久清空回收站 (") + n + QStringLiteral(" 项) · 物理释放 ") + size.zhHans};
        case Kind::trashAlreadyEmpty:
            return {QStringLiteral("System Trash is already empty."), QStringLiteral("回收站当前已是空置状态。"),
                    std::nullopt, QStringLiteral("ゴミ箱はすでに空です。")};
        case Kind::historyPartlyUnreadable:
            return {QStringLiteral("Some undo records could not be read; the rest can still be restored."),
                    QStringLiteral("部分撤销记录无法读取，其余记录仍可还原。"),
                    QStringLiteral("部分撤銷記錄無法讀取，其餘記錄仍可還原。"),
                    QStringLiteral("一部の取り消し記録を読み取れませんでした。残りの記録は引き続き復元できます。")};
        case Kind::historyUnreadable:
            return {QStringLiteral("The undo records could not be read, so nothing can be restored from here. Items "
                                   "still in the Trash can be restored from the file manager."),
                    QStringLiteral("撤销记录无法读取，无法在此还原。仍在回收站中的项目可在文件管理器中还原。"),
                    QStringLiteral("撤銷記錄無法讀取，無法在此還原。仍在資源回收筒中的項目可在檔案管理器中還原。"),
                    QStringLiteral("取り消し記録を読み取れなかったため、ここからは復元できません。ゴミ箱に残っている項目はファイルマネージャーから復元できます。")};
        case Kind::trashUnreadable:
            return {QStringLiteral("Could not read System Trash. Check folder permissions."),
                    QStringLiteral("无法读取系统回收站，请检查文件夹权限。"), std::nullopt,
                    QStringLiteral("ゴミ箱を読み取れませんでした。フォルダの権限を確認してください。")};
    }
    return {QString(), QString()};
}

CleaningBanner::Texts bannerSize(qint64 bytes) {
    if (bytes <= 0 || bytes >= 1000) {
        const QString text = DiskFormat::bytes(bytes);
        return {text, text, text, text};
    }
    const QString n = Decimal::text(bytes);
    return {n + (bytes == 1 ? QStringLiteral(" byte") : QStringLiteral(" bytes")), n + QStringLiteral(" 字节"),
            n + QStringLiteral(" 位元組"), n + QStringLiteral(" バイト")};
}

QString trashEmptyingProgressText() {
    return DefaultLocale::bi(QStringLiteral("Permanently emptying System Trash..."),
                                QStringLiteral("正在永久清空系统回收站..."), std::nullopt,
                                QStringLiteral("ゴミ箱を完全に空にしています..."));
}
