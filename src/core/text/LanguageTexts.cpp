#include "core/text/LanguageTexts.h"

#include "core/text/DefaultLocale.h"

LanguageTexts::LanguageTexts(const QString& same) : en(same), zhHans(same), zhHant(same), ja(same) {}

LanguageTexts::LanguageTexts(const QString& en, const QString& zhHans, std::optional<QString> zhHant,
                             std::optional<QString> ja)
    : en(en),
      zhHans(zhHans),
      zhHant(zhHant ? *zhHant : DefaultLocale::toTraditional(zhHans)),
      ja(ja ? *ja : en) {}

QString LanguageTexts::chosen() const { return DefaultLocale::bi(en, zhHans, zhHant, ja); }
