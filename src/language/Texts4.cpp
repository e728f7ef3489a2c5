#include "language/Texts4.h"

#include "core/text/DefaultLocale.h"
#include "language/DisplayText.h"

const QString& Texts4::written(AppLanguage language) const {
    switch (language) {
    case AppLanguage::zhHans: return zhHans;
    case AppLanguage::zhHant: return zhHant;
    case AppLanguage::ja: return ja;
    case AppLanguage::en: break;
    }
    return en;
}

QString Texts4::pick(AppLanguage language) const { return displayText(written(language), language); }

Texts4 Texts4::of(const LanguageTexts& texts) { return {texts.en, texts.zhHans, texts.zhHant, texts.ja}; }

Texts4 Texts4::withConvertedTraditional(const QString& en, const QString& zhHans, const QString& ja) {
    return {en, zhHans, DefaultLocale::toTraditional(zhHans), ja};
}
