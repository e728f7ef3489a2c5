#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

// Where the applications with a given bundle identifier are. Linux keeps no register of bundles, so
// the Applications folders are searched: their bundles, and those in their sub-folders a few levels
// down (a vendor's folder, "Utilities"), without entering bundles, hidden folders or linked folders.
// The search runs once, on the first question, and only if a question is asked.
class ApplicationLocator {
public:
    ApplicationLocator(QStringList applicationFolders, QStringList trashFolders);

    // The bundles whose Info.plist carries `identifier` (letter case ignored) and that still exist
    // and lie in no Trash (no ".Trash" folder on their resolved path, none inside a trash folder given).
    QStringList applicationLocationsForIdentifier(const QString& identifier);

    // How many folder levels below an Applications folder are searched for bundles.
    static constexpr int searchDepth = 4;

private:
    void buildIndex();
    bool isInTrash(const QString& realPath) const;

    QStringList applicationFolders_;
    QStringList trashFolders_;
    std::optional<QHash<QString, QStringList>> bundlesByIdentifier_;
};
