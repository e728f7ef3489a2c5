// The banner translators of WindowTexts.
#include "core/text/DefaultLocale.h"
#include "language/DisplayText.h"
#include "language/KeywordTable.h"
#include "language/Texts4.h"
#include "language/WindowTexts.h"

namespace {

// The outcomes a banner can be rebuilt as in English or Japanese.
enum class BannerKind { restored, deleted, moved, ignored };

QString rebuiltJapanese(BannerKind kind, const QString& bytes) {
    switch (kind) {
    case BannerKind::restored: return QStringLiteral("選択項目を元の場所へ復元しました (") + bytes + u')';
    case BannerKind::deleted: return QStringLiteral("完全削除完了 · ") + bytes + QStringLiteral(" を完全に消去しました");
    case BannerKind::moved: return QStringLiteral("ゴミ箱へ移動完了 · ") + bytes + QStringLiteral("（⌘Zで復元可能）");
    case BannerKind::ignored: break;
    }
    return QStringLiteral("除外リストに登録しました");
}

QString rebuiltEnglish(BannerKind kind, const QString& bytes) {
    switch (kind) {
    case BannerKind::restored:
        return QStringLiteral("Restored selected items back to their original locations (") + bytes + u')';
    case BannerKind::deleted:
        return QStringLiteral("Permanently deleted ") + bytes + QStringLiteral(" (cannot be undone)");
    case BannerKind::moved: return QStringLiteral("Moved ") + bytes + QStringLiteral(" to Trash (⌘Z to Undo)");
    case BannerKind::ignored: break;
    }
    return QStringLiteral("Added to Permanent Ignore List");
}

// The kind of a banner known only as text, by the first kind whose words it contains.
std::optional<BannerKind> kindByKeyword(QStringView text) {
    if (containsAny(text, {u"原路还原", u"Restored", u"復元しました"})) return BannerKind::restored;
    if (containsAny(text, {u"永久删除", u"Permanently deleted", u"回收站已彻底清空", u"Emptied System Trash",
                           u"完全に削除", u"完全に空にしました"})) {
        return BannerKind::deleted;
    }
    if (containsAny(text, {u"移入回收站", u"Moved ", u"ゴミ箱へ移動"})) return BannerKind::moved;
    if (containsAny(text, {u"白名单", u"Ignore List", u"除外リスト"})) return BannerKind::ignored;
    return std::nullopt;
}

// Whether a banner of `kind` already reads in English or Japanese.
bool readsIn(AppLanguage language, BannerKind kind, QStringView text) {
    const bool ja = language == AppLanguage::ja;
    switch (kind) {
    case BannerKind::restored: return ja ? containsAny(text, {u"復元しました"}) : containsAny(text, {u"Restored"});
    case BannerKind::deleted:
        return ja ? containsAny(text, {u"完全に削除", u"完全に空にしました"}) : containsAny(text, {u"Permanently", u"Emptied"});
    case BannerKind::moved: return ja ? containsAny(text, {u"ゴミ箱へ移動"}) : containsAny(text, {u"Moved "});
    case BannerKind::ignored: return ja ? containsAny(text, {u"除外リスト"}) : containsAny(text, {u"Ignore List"});
    }
    return false;
}

// The kind a recorded banner is rebuilt as when it has no words of its own in a language. Outcomes
// that are no such success (failures, a restore or an emptying of nothing) have none and keep their
// own words.
std::optional<BannerKind> recordedKind(const CleaningBanner& banner) {
    using Kind = CleaningBanner::Kind;
    switch (banner.kind) {
    case Kind::purge: return banner.movedToTrash ? BannerKind::moved : BannerKind::deleted;
    case Kind::undo:
    case Kind::restoreAll:
    case Kind::restoreSingle:
    case Kind::restoreSingleRenamed: return BannerKind::restored;
    case Kind::trashEmptied: return BannerKind::deleted;
    case Kind::ignore: return BannerKind::ignored;
    case Kind::purgeHistoryNotSaved:
    case Kind::undoAlreadyGone:
    case Kind::restoreAllNothing:
    case Kind::restoreAllFailed:
    case Kind::historyPartlyUnreadable:
    case Kind::historyUnreadable:
    case Kind::restoreSingleGone:
    case Kind::restoreSingleMissing:
    case Kind::restoreSingleFailed:
    case Kind::restoreSingleNotRecorded:
    case Kind::trashAlreadyEmpty:
    case Kind::trashUnreadable: break;
    }
    return std::nullopt;
}

QString bannerFromText(const QString& text, qint64 lastFreedBytes, AppLanguage lang) {
    if (lang == AppLanguage::zhHans) return text;
    if (lang == AppLanguage::zhHant) return DefaultLocale::toTraditional(text);
    const std::optional<BannerKind> kind = kindByKeyword(text);
    if (!kind || readsIn(lang, *kind, text)) return text;
    const CleaningBanner::Texts size = bannerSize(lastFreedBytes);
    return lang == AppLanguage::ja ? rebuiltJapanese(*kind, *size.ja) : rebuiltEnglish(*kind, size.en);
}

QString bannerFromRecord(const CleaningBanner& banner, AppLanguage lang) {
    const CleaningBanner::Texts texts = banner.texts();
    switch (lang) {
    case AppLanguage::zhHans: return texts.zhHans;
    case AppLanguage::zhHant: return texts.zhHant ? *texts.zhHant : DefaultLocale::toTraditional(texts.zhHans);
    case AppLanguage::ja:
        if (texts.ja) return *texts.ja;
        if (const std::optional<BannerKind> kind = recordedKind(banner)) {
            return rebuiltJapanese(*kind, *bannerSize(banner.bytes).ja);
        }
        break;
    case AppLanguage::en: break;
    }
    return texts.en;
}

}  // namespace

QString WindowTexts::localizeBanner(const QString& text, qint64 lastFreedBytes) const {
    return displayText(bannerFromText(text, lastFreedBytes, lang), lang);
}

QString WindowTexts::localizeBanner(const CleaningBanner& banner) const {
    return displayText(bannerFromRecord(banner, lang), lang);
}

QString WindowTexts::localizeBanner(const QString& text, qint64 lastFreedBytes,
                                     const std::optional<CleaningBanner>& stored) const {
    return stored ? localizeBanner(*stored) : localizeBanner(text, lastFreedBytes);
}

QString WindowTexts::localizeBanner(const QString& text, qint64 lastFreedBytes,
                                     const std::optional<CleaningBanner>& stored,
                                     const QList<LanguageTexts>& notes) const {
    if (!stored) return localizeBanner(text, lastFreedBytes);
    QString shown = localizeBanner(*stored);
    for (const LanguageTexts& note : notes) shown += QStringLiteral(" · ") + Texts4::of(note).pick(lang);
    return shown;
}
