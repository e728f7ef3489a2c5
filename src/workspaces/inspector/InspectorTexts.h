#pragma once

#include <QString>

#include "language/AppLanguage.h"

// The fixed words of the inspector column, its five inspectors and the preview frame.
namespace InspectorTexts {

// Panel
QString headerTitle(AppLanguage language);
QString emptyTitle(AppLanguage language);
// "Space" in every language: the key that opens the preview.
QString spaceBadge();

// Large file
QString largeFilePreview(AppLanguage language);
QString open(AppLanguage language);
// The reveal button: "Finder" in every language as written, the file manager as shown.
QString finder(AppLanguage language);
QString cloneNote(AppLanguage language);

// Build folder
QString protectionText(AppLanguage language);
QString rebuildWord(AppLanguage language);

// App
QString appWord(AppLanguage language);
QString leftoverWord(AppLanguage language);
QString noLeftovers(AppLanguage language);
// Under a cache a card offers: "Offered on the “<card>” card", the card that counts and cleans it.
QString offeredOnCardNote(AppLanguage language, const QString& cardTitle);
// The data an application keeps (taken only by a full removal).
QString dataWord(AppLanguage language);
// Where an application comes from; `package` fills the Debian package line.
QString originDebianPackage(AppLanguage language, const QString& package);
QString originSystem(AppLanguage language);
QString originFlatpakUser(AppLanguage language);
QString originFlatpakSystem(AppLanguage language);
QString originSnap(AppLanguage language);
QString originAppImage(AppLanguage language);
QString originUserLocal(AppLanguage language);
// Why an application offers no removal here.
QString removalByCommand(AppLanguage language);
// A Flatpak whose id (read from its desktop entry) is not a well-formed Flatpak id.
QString removalMalformedId(AppLanguage language);
QString removalOutsideHome(AppLanguage language);
QString removalNoApplication(AppLanguage language);
QString removalRunsCommand(AppLanguage language);

// Rule card
QString copyCommandLabel(AppLanguage language);
QString copiedCommandPrefix(AppLanguage language);

// Duplicate group
QString upToPrefix(AppLanguage language);
QString keptOriginalRole(AppLanguage language);
QString redundantCloneRole(AppLanguage language);
QString keepThisInstead(AppLanguage language);
QString duplicatePreview(AppLanguage language);

// Preview frame
QString livePlayer(AppLanguage language);

}  // namespace InspectorTexts
