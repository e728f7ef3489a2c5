#include "rules/shared/DotCacheOwners.h"

#include <QSet>
#include <array>

#include "rules/cards/PackageAndAICachesCard.h"
#include "platform/files/ChildListing.h"

namespace ExtendedRulesEngine {

namespace {

// Developer tools whose documented cache folder is ~/.cache/<name>; each rebuilds it on demand.
const QSet<QString>& toolchainNames() {
    static const QSet<QString> names{
        QStringLiteral("pip"),        QStringLiteral("pipenv"),         QStringLiteral("go-build"),
        QStringLiteral("gopls"),      QStringLiteral("golangci-lint"),  QStringLiteral("yarn"),
        QStringLiteral("pnpm"),       QStringLiteral("node"),           QStringLiteral("node-gyp"),
        QStringLiteral("typescript"), QStringLiteral("deno"),           QStringLiteral("electron"),
        QStringLiteral("electron-builder"), QStringLiteral("bazel"),    QStringLiteral("bazelisk"),
        QStringLiteral("jetbrains"),  QStringLiteral("pre-commit"),     QStringLiteral("ccache"),
        QStringLiteral("sccache"),    QStringLiteral("clangd"),         QStringLiteral("composer"),
        QStringLiteral("coursier"),   QStringLiteral("black"),
    };
    return names;
}

// Children another card measures itself, in whole or by named folders inside them.
const QSet<QString>& otherCardNames() {
    static const QSet<QString> names{
        // browsers (the browser card offers only their profile caches)
        QStringLiteral("google-chrome"), QStringLiteral("chromium"), QStringLiteral("bravesoftware"),
        QStringLiteral("microsoft-edge"), QStringLiteral("vivaldi"), QStringLiteral("opera"),
        QStringLiteral("mozilla"), QStringLiteral("librewolf"),
        // the desktop's thumbnails, on the extras card
        QStringLiteral("thumbnails"),
        // Playwright's browser builds, offered unselected by the developer-extras card
        QStringLiteral("ms-playwright"),
    };
    return names;
}

// Children of the cache home that hold what their application cannot fetch again, whatever the XDG rule
// says: BlueZ's obexd receives files over Bluetooth into its folder there (and they stay when no agent
// moves them on), rclone's VFS cache keeps written files until they are uploaded, Evolution keeps its
// offline copies of mail there, and IBus's pinyin input methods keep the user's dictionary, learnt from
// what was typed, in ibus/libpinyin and ibus/pinyin.
const QSet<QString>& userDataNames() {
    static const QSet<QString> names{QStringLiteral("obexd"), QStringLiteral("rclone"), QStringLiteral("evolution"),
                                     QStringLiteral("ibus")};
    return names;
}

constexpr std::array<const char*, 6> credentialWords{"keyring", "keychain", "password", "credential", "gnupg",
                                                     "secret"};

}  // namespace

bool namesCredentialStore(const QString& folderName) {
    const QString lower = folderName.toLower();
    for (const char* word : credentialWords) {
        if (lower.contains(QLatin1String(word))) return true;
    }
    return false;
}

bool namesUserDataStore(const QString& folderName) {
    return namesCredentialStore(folderName) || userDataNames().contains(folderName.toLower());
}

bool cacheHomeHoldsUserData(const QString& cacheFolder) {
    for (const QString& child : listChildNames(cacheFolder)) {
        if (namesUserDataStore(child)) return true;
    }
    return false;
}

DotCacheOwner dotCacheOwner(const QString& folderName) {
    const QString lower = folderName.toLower();
    if (folderName.startsWith(u'.') || lower.contains(QLatin1String("kestrale")) || namesUserDataStore(folderName)) {
        return DotCacheOwner::neverOffered;
    }
    if (otherCardNames().contains(lower)) return DotCacheOwner::otherCard;
    if (lower == QLatin1String("pypoetry")) return DotCacheOwner::splitByFolders;
    for (const char* keyword : aiModelFolderKeywords) {
        if (lower.contains(QLatin1String(keyword))) return DotCacheOwner::modelWeights;
    }
    if (lower == QLatin1String("uv")) return DotCacheOwner::uv;
    if (toolchainNames().contains(lower)) return DotCacheOwner::toolchain;
    return DotCacheOwner::perApp;
}

}  // namespace ExtendedRulesEngine
