#pragma once

#include <QString>
#include <QStringView>

#include "language/AppLanguage.h"

// The words of the header bar, chosen by the window's language. Pure.
namespace HeaderTexts {

// The ready text, or while scanning the scanning text with the whole percent reached (never rounded up).
QString statusText(AppLanguage language, bool scanning, double progress);
QString cancelTitle(AppLanguage language);
QString moveToTrashLabel(AppLanguage language);
// "Undo Restore", with the number of records in parentheses when there is at least one.
QString historyButtonTitle(AppLanguage language, int recordCount);
// The name of the appearance shown now.
QString appearanceTitle(AppLanguage language, bool dawn);
QString languageCode(AppLanguage language);   // "EN", "简", "繁", "JP"
QString nativeName(AppLanguage language);     // "English", "简体中文", ...
// "AUTO" only for the stored text "system"; else the display language's raw value in capitals.
QString languageModeTag(QStringView languageRaw, AppLanguage displayLanguage);
QString switchLanguageLabel(AppLanguage language);

}  // namespace HeaderTexts
