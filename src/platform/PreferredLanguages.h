#pragma once

#include <QStringList>
#include <functional>

// The user's preferred interface languages, most preferred first, as language tags ("en-US", "zh-Hant-TW").
// On Linux they come from LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Tests install their own provider.
namespace PreferredLanguages {

using Provider = std::function<QStringList()>;

QStringList current();

// Replaces the provider; an empty function restores the environment provider.
void setProvider(Provider provider);

// Reads the locale variables through `getenv`: LANGUAGE's colon-separated list first, then the first of
// LC_ALL, LC_MESSAGES, LANG that is set. "_" becomes "-", an encoding (".UTF-8") and a modifier ("@euro")
// are dropped, and "C"/"POSIX" are skipped. Duplicates are dropped.
QStringList fromEnvironment(const std::function<QByteArray(const char*)>& getenv);

}  // namespace PreferredLanguages
