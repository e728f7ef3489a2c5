#pragma once

#include <QList>
#include <QString>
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

size_t qHash(AppLanguage language, size_t seed = 0) noexcept;
