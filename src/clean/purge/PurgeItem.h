#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

#include "core/models/SeenIdentity.h"

// One thing a purge is asked to remove: where it is, the size the scan measured for it (the engine
// never measures again) and the name the progress and the history show. A batch is an ordered list of
// them; its order is the processing order and the order of the history records.
struct PurgeItem {
    QUrl url;
    qint64 sizeBytes = 0;
    QString name;
    // What the scan saw at the path, when the scan result carries it. An item deleted for good is left in
    // place when the path no longer holds what the scan saw; without it nothing is compared.
    std::optional<SeenIdentity> seen = std::nullopt;
    // A cache place offered because nothing in it was profile data (NeverOfferedInside): deleted for good
    // only when that still holds, since a program may have written its cookies there since the scan.
    bool looksInsideFirst = false;
    // The application row it is a part of (its id and name, and every place of it: its program, caches and
    // data folders, whether this purge takes them or not), empty for any other item. An application is
    // left whole: when one of its places is busy, the purge takes none of its parts.
    QString applicationId = {};
    QString applicationName = {};
    QList<QUrl> applicationPlaces = {};
    // Whether that look stops only at a profile's own data files, not at a credential store's name too:
    // a package store's place is looked through as the scan looked through it (PackageStoreCards).
    bool looksForProfileDataOnly = false;

    bool operator==(const PurgeItem&) const = default;
};

using PurgeBatch = QList<PurgeItem>;
