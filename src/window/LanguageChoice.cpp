#include "window/LanguageChoice.h"

#include "language/Texts4.h"
#include "window/HeaderTexts.h"

namespace LanguageChoice {

bool followsSystem(QStringView languageRaw) { return !appLanguageFromRaw(languageRaw).has_value(); }

bool isCellSelected(QStringView languageRaw, AppLanguage cell, AppLanguage displayLanguage) {
    return !followsSystem(languageRaw) && displayLanguage == cell;
}

QString followSystemText(AppLanguage displayLanguage, AppLanguage systemLanguage) {
    const QString prefix = Texts4{QStringLiteral("Follow macOS System ("), QStringLiteral("跟随 macOS 系统默认 ("),
                                  QStringLiteral("跟隨 macOS 系統預設 ("), QStringLiteral("macOSシステム設定に従う (")}
                               .pick(displayLanguage);
    return prefix + HeaderTexts::nativeName(systemLanguage) + QStringLiteral(")");
}

QString regionLine(AppLanguage language) {
    return Texts4{QStringLiteral("US / UK / CA / AU / Global"), QStringLiteral("中国大陆 / 新加坡"),
                  QStringLiteral("香港 / 澳門 / 台灣"), QStringLiteral("日本 / Global")}
        .pick(language);
}

QString title(AppLanguage language) {
    return Texts4{QStringLiteral("Interface Language"), QStringLiteral("界面语言切换"), QStringLiteral("介面語言切換"),
                  QStringLiteral("表示言語の選択")}
        .pick(language);
}

QString subtitle(AppLanguage language) {
    return Texts4{QStringLiteral("Instant live switching without restart"), QStringLiteral("点击即刻热切换，无需重启应用"),
                  QStringLiteral("點擊即刻熱切換，無需重啟應用"), QStringLiteral("再起動なしで全画面を即座に切り替え")}
        .pick(language);
}

}  // namespace LanguageChoice
