#include "window/HeaderTexts.h"

#include <cmath>

#include "language/Texts4.h"
#include "platform/text/Decimal.h"

namespace HeaderTexts {

QString statusText(AppLanguage language, bool scanning, double progress) {
    if (!scanning) {
        return Texts4{QStringLiteral("Local Rule & SHA-256 Inspector Ready"), QStringLiteral("本地规则与 SHA-256 哈希核验就绪"),
                      QStringLiteral("本地規則與 SHA-256 雜湊核驗就緒"), QStringLiteral("ローカルルール・SHA-256検査準備完了")}
            .pick(language);
    }
    const QString prefix = Texts4{QStringLiteral("Scanning Disk..."), QStringLiteral("全盘深度扫描中..."),
                                  QStringLiteral("全盤深度掃描中..."), QStringLiteral("スキャン中...")}
                               .pick(language);
    const double percent = std::isfinite(progress) ? std::trunc(progress * 100.0) : 0.0;
    return prefix + QStringLiteral(" (") + Decimal::text(qint64(percent)) + QStringLiteral("%)");
}

QString cancelTitle(AppLanguage language) {
    return language == AppLanguage::en ? QStringLiteral("Cancel") : QStringLiteral("停止");
}

QString moveToTrashLabel(AppLanguage language) {
    return Texts4{QStringLiteral("Move to Trash"), QStringLiteral("先移入回收站"), QStringLiteral("先移入資源回收筒"),
                  QStringLiteral("ゴミ箱へ移動")}
        .pick(language);
}

QString historyButtonTitle(AppLanguage language, int recordCount) {
    const QString title = Texts4{QStringLiteral("Undo Restore"), QStringLiteral("撤回还原"), QStringLiteral("撤回還原"),
                                 QStringLiteral("元に戻す")}
                              .pick(language);
    if (recordCount < 1) return title;
    return title + QStringLiteral(" (") + Decimal::text(recordCount) + QStringLiteral(")");
}

QString appearanceTitle(AppLanguage language, bool dawn) {
    if (dawn) {
        return Texts4{QStringLiteral("Dawn Light"), QStringLiteral("晨曦流光"), QStringLiteral("晨曦流光"),
                      QStringLiteral("クォーツ明")}
            .pick(language);
    }
    return Texts4{QStringLiteral("Obsidian"), QStringLiteral("曜石极光"), QStringLiteral("曜石極光"),
                  QStringLiteral("オーロラ暗")}
        .pick(language);
}

QString languageCode(AppLanguage language) {
    return Texts4{QStringLiteral("EN"), QStringLiteral("简"), QStringLiteral("繁"), QStringLiteral("JP")}.pick(language);
}

QString nativeName(AppLanguage language) {
    return Texts4{QStringLiteral("English"), QStringLiteral("简体中文"), QStringLiteral("繁體中文"), QStringLiteral("日本語")}
        .pick(language);
}

QString languageModeTag(QStringView languageRaw, AppLanguage displayLanguage) {
    if (languageRaw == QLatin1String("system")) return QStringLiteral("AUTO");
    return rawValue(displayLanguage).toUpper();
}

QString switchLanguageLabel(AppLanguage language) {
    return Texts4{QStringLiteral("Switch Language"), QStringLiteral("切换界面语言"), QStringLiteral("切換介面語言"),
                  QStringLiteral("言語を切り替え")}
        .pick(language);
}

}  // namespace HeaderTexts
