#include "language/AppLanguage.h"

#include <QHashFunctions>

QString rawValue(AppLanguage language) {
    switch (language) {
    case AppLanguage::en: return QStringLiteral("en");
    case AppLanguage::zhHans: return QStringLiteral("zh-Hans");
    case AppLanguage::zhHant: return QStringLiteral("zh-Hant");
    case AppLanguage::ja: return QStringLiteral("ja");
    }
    return QStringLiteral("en");
}

std::optional<AppLanguage> appLanguageFromRaw(QStringView text) {
    for (AppLanguage language : allAppLanguages()) {
        if (text == rawValue(language)) return language;
    }
    return std::nullopt;
}

QList<AppLanguage> allAppLanguages() {
    return {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja};
}

size_t qHash(AppLanguage language, size_t seed) noexcept { return ::qHash(rawValue(language), seed); }
