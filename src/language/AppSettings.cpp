#include "language/AppSettings.h"

#include "core/text/DefaultLocale.h"
#include "language/AppearanceToggle.h"
#include "platform/UserDefaults.h"

#include <string_view>

static_assert(std::string_view(AppSettings::languageKey) == DefaultLocale::languageSettingKey,
              "the window and the engines read one language setting");

namespace {

QString storedText(const char* key, const char* fallback) {
    return UserDefaults::string(QString::fromLatin1(key)).value_or(QString::fromLatin1(fallback));
}

}  // namespace

AppSettings& AppSettings::shared() {
    // Never destroyed: no QObject should be torn down after the application object.
    static AppSettings* const instance = new AppSettings();
    return *instance;
}

AppSettings::AppSettings(QObject* parent) : QObject(parent) {}

QString AppSettings::languageRaw() const { return DefaultLocale::storedChoice(); }

AppLanguage AppSettings::language() const { return windowLanguage(languageRaw()); }

void AppSettings::setLanguageRaw(const QString& raw) {
    const QString before = languageRaw();
    DefaultLocale::storeChoice(raw);
    if (raw != before) emit languageRawChanged(raw);
}

QString AppSettings::appearanceRaw() const {
    if (!appearanceRaw_) appearanceRaw_ = storedText(appearanceKey, "obsidian");
    return *appearanceRaw_;
}

void AppSettings::setAppearanceRaw(const QString& raw) {
    const QString before = appearanceRaw();
    UserDefaults::setString(QString::fromLatin1(appearanceKey), raw);
    appearanceRaw_ = raw;
    if (raw != before) emit appearanceRawChanged(raw);
}

void AppSettings::toggleAppearance() { setAppearanceRaw(toggledAppearance(appearanceRaw())); }

void AppSettings::reload() {
    DefaultLocale::forgetStoredChoice();
    appearanceRaw_.reset();
}
