#pragma once

#include <QString>

#include "platform/UserDefaults.h"
#include "core/text/MacDefaultLocale.h"

namespace CleanTest {

// Sets the stored interface language for the lifetime of the object.
class LanguageScope {
public:
    explicit LanguageScope(const QString& code) {
        UserDefaults::setString(QString::fromLatin1(MacDefaultLocale::languageSettingKey), code);
    }
    ~LanguageScope() { UserDefaults::remove(QString::fromLatin1(MacDefaultLocale::languageSettingKey)); }
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;
};

}  // namespace CleanTest
