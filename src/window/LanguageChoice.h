#pragma once

#include <QString>
#include <QStringView>

#include "language/AppLanguage.h"

// What the language popover marks and says. Pure.
namespace LanguageChoice {

// "system", and any text that names none of the four languages, follows the system.
bool followsSystem(QStringView languageRaw);
// A language cell is marked only while a language is chosen and it is the one shown.
bool isCellSelected(QStringView languageRaw, AppLanguage cell, AppLanguage displayLanguage);
// The follow-system row: the display language's words with the system language's own name.
QString followSystemText(AppLanguage displayLanguage, AppLanguage systemLanguage);
QString regionLine(AppLanguage language);
QString title(AppLanguage language);
QString subtitle(AppLanguage language);

}  // namespace LanguageChoice
