#pragma once

#include <QString>
#include <array>
#include <string_view>

// The names web engines give the files and folders of a profile, by engine: what a folder holding
// profile data is recognised by, and which of its folders hold a site's or an extension's own storage.
// Which of its folders the engine fills again by itself is the one list of WebEngineCacheFolders. Every
// look inside an offered folder reads them from here.
namespace WebEngineNames {

// The file Chromium keeps directly in its data folder, beside the profile folders: its own settings and
// the list of profiles. A folder holding it is a data folder, whatever else lies beside it.
inline constexpr std::array<std::string_view, 1> chromiumDataFolderFiles{"Local State"};

// What a Gecko profile keeps of the user's: cookies, saved passwords and the key that opens them, the
// history and bookmarks, settings, certificates and form history.
inline constexpr std::array<std::string_view, 9> geckoProfileData{
    "cookies.sqlite", "logins.json", "key4.db",        "key3.db",           "places.sqlite",
    "prefs.js",       "cert9.db",    "formhistory.sqlite", "sessionstore.jsonlz4"};

// The folders of a Chromium profile that hold a site's or an extension's own files (its file system,
// service worker caches, installed extensions and their storage): a folder inside them named like an
// engine cache belongs to the site or the extension, not to the engine.
inline constexpr std::array<std::string_view, 14> siteOrExtensionStorage{
    "File System",     "Service Worker",           "Extensions",              "IndexedDB",
    "Storage",         "Local Extension Settings", "Sync Extension Settings", "Managed Extension Settings",
    "databases",       "Local Storage",            "Session Storage",         "shared_proto_db",
    "WebStorage",      "blob_storage"};

template <std::size_t N>
bool isOneOf(const QString& name, const std::array<std::string_view, N>& names) {
    for (const std::string_view known : names) {
        if (name == QLatin1String(known.data(), static_cast<qsizetype>(known.size()))) return true;
    }
    return false;
}

}  // namespace WebEngineNames
