#pragma once

#include <QString>

#include "platform/dirs/XdgHomes.h"

namespace ExtendedRulesEngine {

// The last line of defence of the cache cards: places no card may ever offer, whatever its rules
// found. True when `path` is, lies inside, or holds one of these places of `home`: ~/.m2/repository
// (offline builds rely on it), ~/.local/share/Trash (the sidebar empties it), ~/.local/share/keyrings,
// ~/.gnupg, ~/.ssh and ~/.password-store; or when a folder on its way below `home` is a browser's or an
// Electron application's "Cookies", "Local Storage", "IndexedDB", "Session Storage", "History",
// "Login Data", "Web Data" or "Preferences" (exact names), or reads like a keyring or credential store
// (namesCredentialStore).
bool isNeverOffered(const QString& path, const QString& home);

// The same for a home whose desktop folders may lie elsewhere: besides the places above, the Trash and
// keyrings of the data home, the program's own folders (XdgHomes::ownFolders) and each of the four XDG
// folders itself (or a folder holding either); the name
// test applies below each XDG folder as it does below the home, so a folder moved out of the home is
// guarded exactly as it is inside it.
bool isNeverOffered(const QString& path, const XdgHomes& homes);

// The name test of the two above for one file or folder name: a profile's data (the eight exact names)
// or a credential store (namesCredentialStore). A folder that holds an entry of such a name, at any
// depth, holds data no card may offer.
bool namesNeverOfferedData(const QString& name);

// The first half of that test alone: one of the eight exact names of a profile's data.
bool namesProfileData(const QString& name);

}  // namespace ExtendedRulesEngine
