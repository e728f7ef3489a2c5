#pragma once

#include <QString>

#include "rules/shared/NeverOfferedInside.h"

// Which names a look through a card's places stops at. The package-manager and AI-model card's places
// are stores of downloaded packages and models, named after what their authors published, and the Xcode
// and Docker card's are build products named after the user's own projects: in them a folder called
// "credentials" or "keyring" is a package or a target, and only a profile's own data files tell of a
// profile. Every other card's places are looked through for both.
namespace PackageStoreCards {

inline NeverOfferedInside::Names namesLookedForIn(const QString& cardId) {
    const bool store = cardId == QLatin1String("card-ai-dev") || cardId == QLatin1String("card-xcode-docker");
    return store ? NeverOfferedInside::Names::profileDataOnly : NeverOfferedInside::Names::profileDataOrCredentialStore;
}

}  // namespace PackageStoreCards
