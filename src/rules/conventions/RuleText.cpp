#include "rules/conventions/RuleText.h"

#include <optional>

#include "core/text/DefaultLocale.h"

namespace {

std::optional<QString> optionalText(const char* utf8) {
    if (utf8 == nullptr) return std::nullopt;
    return QString::fromUtf8(utf8);
}

}  // namespace

BiText::BiText(const RuleText& text)
    : en(QString::fromUtf8(text.en)),
      zhHans(QString::fromUtf8(text.zhHans)),
      ja(optionalText(text.ja)),
      zhHant(optionalText(text.zhHant)) {}

BiText BiText::around(const RuleText& prefix, const QString& middle, const char* suffix) {
    const QString tail = QString::fromUtf8(suffix);
    BiText text(QString::fromUtf8(prefix.en) + middle + tail, QString::fromUtf8(prefix.zhHans) + middle + tail);
    if (prefix.ja) text.ja = QString::fromUtf8(prefix.ja) + middle + tail;
    if (prefix.zhHant) text.zhHant = QString::fromUtf8(prefix.zhHant) + middle + tail;
    return text;
}

QString pick(const RuleText& text) { return pick(BiText(text)); }

QString pick(const BiText& text) { return DefaultLocale::bi(text.en, text.zhHans, text.zhHant, text.ja); }
