#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <optional>

// The four interface languages, in the order the language chooser lists them.
enum class AppLanguage { en, zhHans, zhHant, ja };

// The stored text of a case ("en", "zh-Hans", "zh-Hant", "ja"), also its id.
QString rawValue(AppLanguage language);
// The case whose raw value equals `text` exactly (case-sensitive); none otherwise ("system" is none).
std::optional<AppLanguage> appLanguageFromRaw(QStringView text);
// Every case in declaration order.
QList<AppLanguage> allAppLanguages();

// The language that follows the system, from the preferred languages most preferred first: the first
// entry ("en" when there is none), lower-cased and with "_" read as "-" (so the locale form "zh_TW.UTF-8"
// counts as "zh-tw"). "zh-hant", "zh-hk", "zh-tw", "zh-mo" give Traditional Chinese, any other "zh"
// Simplified Chinese, "ja" Japanese, anything else ("C", "pt-BR") English.
AppLanguage systemDefaultLanguage(const QStringList& preferred);
// The same for the platform's preferred languages as they are now (PreferredLanguages::current()).
AppLanguage systemDefaultLanguage();

// The window's language for a stored language text: the case it names exactly, or the system's language
// for "system" and every other text ("", "System", "zh-hans", "fr").
AppLanguage windowLanguage(QStringView raw, const QStringList& preferred);
AppLanguage windowLanguage(QStringView raw);

size_t qHash(AppLanguage language, size_t seed = 0) noexcept;
