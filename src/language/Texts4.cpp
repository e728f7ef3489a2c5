#include "language/Texts4.h"

#include "core/text/DefaultLocale.h"
#include "language/DisplayText.h"

namespace {

const QString& written(const Texts4& texts, AppLanguage language) {
    switch (language) {
    case AppLanguage::zhHans: return texts.zhHans;
    case AppLanguage::zhHant: return texts.zhHant;
    case AppLanguage::ja: return texts.ja;
    case AppLanguage::en: break;
    }
    return texts.en;
}

}  // namespace

QString Texts4::pick(AppLanguage language) const { return displayText(written(*this, language), language); }

Texts4 Texts4::of(const LanguageTexts& texts) { return {texts.en, texts.zhHans, texts.zhHant, texts.ja}; }

Texts4 Texts4::withConvertedTraditional(const QString& en, const QString& zhHans, const QString& ja) {
    return {en, zhHans, DefaultLocale::toTraditional(zhHans), ja};
}
