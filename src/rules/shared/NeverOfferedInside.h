#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// Every folder a list offers (a card's place, an application's cache or a part of one) is looked
// through before it is offered whole, and again before it is deleted for good: a browser or Electron
// profile kept in a cache folder (a Chromium started with its data folder there, a Gecko profile) holds
// its cookies, saved passwords and site data some levels down, and moving the folder whole would take
// them.
namespace NeverOfferedInside {

// How far below a folder its contents are looked through. A look that would have to go deeper does not
// finish, and the folder is then not offered whole.
inline constexpr int kLookDepth = 32;

// Whether an entry of this name is what no list may offer: a profile's data or a credential store
// (ExtendedRulesEngine::namesNeverOfferedData), a Chromium data folder's own file (Local State) or a
// Gecko profile's data (cookies.sqlite, logins.json, key4.db, places.sqlite, prefs.js, ...).
bool namesProfileData(const QString& name);

// Which names a look stops at. A store of downloaded packages (Cargo, Gradle, Go modules, conda, pip)
// names its entries after the packages their authors published ("aws-credential-types",
// "google-auth-library-credentials", "keyring"), so there only a browser's, Gecko's or an Electron
// application's own data files (exact names) tell of a profile, not the words a credential store's
// folder is known by.
enum class Names { profileDataOrCredentialStore, profileDataOnly };

// The same test with a choice of which names count.
bool namesProfileData(const QString& name, Names names);

// What a look through a folder found.
struct Look {
    // False when the look could not go through everything: a folder it could not list, one deeper than
    // the limit, a name that does not survive as text on the way to what it found, a cancelled job.
    bool complete = true;
    // The entries (files or folders) below the folder whose name namesProfileData, standardised and
    // sorted by path. The look goes no further into one it found.
    QStringList found;

    // Whether the folder may be offered whole: the look went through everything and found nothing.
    bool offersWhole() const { return complete && found.isEmpty(); }
};

// Looks through everything below `folder` (never through a link, at most `maxDepth` levels down). The
// folder itself is not tested by name; a `folder` that is no real folder (a file, a link, nothing)
// holds nothing and is looked through completely.
Look look(const QString& folder, int maxDepth = kLookDepth, Names names = Names::profileDataOrCredentialStore);

// Which parts of a folder may be offered beside the profile data a look found in it, built once per
// folder from what the look found, so that testing a part costs as much as its depth.
//
// A folder that holds such data, at any depth, is a profile, or holds one: everything else in it (saved
// passwords under other names, settings, sessions, the journals of its databases) is the profile's too,
// and of its entries only a web engine's own caches, which the engine fills again by itself, are
// offered, and only directly in a folder that holds that engine's data itself (a profile folder, an
// Electron partition or a data folder): never deeper, and never in a site's or an extension's storage
// on the way. A part directly in `folder` is offered unless `folder` itself holds such data directly:
// the profiles sit beside it, not in it.
class Beside {
public:
    // `found` as Look::found gives it for `folder`.
    Beside(const QString& folder, const QStringList& found);

    // Whether `part`, a part of the folder that is none of the found entries and holds none of them (as
    // FolderRest::partsWithout gives it), may be offered.
    bool mayOffer(const QString& part) const;

private:
    enum Engine : quint8 { chromium = 1, gecko = 2 };

    QString root_;
    QSet<QString> holding_;          // folders strictly below the root holding found data at any depth
    QHash<QString, quint8> direct_;  // folders holding found data directly: the engines it belongs to
};

}  // namespace NeverOfferedInside
