#pragma once

#include <QString>
#include <optional>

// Texts of the rule cards. Every engine text exists in English and Simplified Chinese; where a table
// gives them, Traditional Chinese and Japanese of its own too. The choice of language is made when
// an item is built (see pick), so texts built after a language change come out in the new language.

// A text of a static rule table: UTF-8 literals, so whole tables can be constexpr data. zhHant and ja
// are null when the text has no version of its own in that language.
struct RuleText {
    const char* en;
    const char* zhHans;
    const char* zhHant = nullptr;
    const char* ja = nullptr;
};

// A text made at run time, usually a table text with a folder name put in. Composite texts are
// assembled in each language before the pick, so in Traditional Chinese the inserted name goes
// through the conversion along with the rest.
struct BiText {
    QString en;
    QString zhHans;
    // Japanese and Traditional Chinese of their own, when the text has them.
    std::optional<QString> ja;
    std::optional<QString> zhHant;

    BiText() = default;
    BiText(QString english, QString simplified, std::optional<QString> japanese = std::nullopt)
        : en(std::move(english)), zhHans(std::move(simplified)), ja(std::move(japanese)) {}
    // Every language a table text has.
    BiText(const RuleText& text);  // NOLINT(google-explicit-constructor): tables convert freely

    // `prefix` + middle + `suffix` in each language, the same middle in all.
    static BiText around(const RuleText& prefix, const QString& middle, const char* suffix = ")");
};

// The text for the active language, chosen as DefaultLocale::bi chooses: Japanese falls back to
// English, Traditional Chinese to the converted Simplified text.
QString pick(const RuleText& text);
QString pick(const BiText& text);
