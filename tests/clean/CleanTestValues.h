#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include "core/models/Models.h"

// Small builders of result values for the list-logic tests; paths are plain texts, nothing touches disk.
namespace CleanTest {

inline QUrl at(const QString& path) { return QUrl::fromLocalFile(path); }

// Flags of a sub-item: safe by default, read-only guidance, selected.
enum SubFlags { none = 0, safe = 1, guidance = 2, selected = 4 };

inline CacheSubItem sub(const QString& path, qint64 size, int flags = none) {
    CacheSubItem item;
    item.id = path;
    item.name = path.section('/', -1);
    item.url = at(path);
    item.sizeBytes = size;
    item.isSafeDefault = flags & safe;
    item.isReadOnlyGuidance = flags & guidance;
    item.isSelected = flags & selected;
    return item;
}

inline SafeCacheRuleCard card(const QString& id, QList<CacheSubItem> subItems) {
    SafeCacheRuleCard c;
    c.id = id;
    c.subItems = std::move(subItems);
    return c;
}

inline ProjectBloatItem bloat(const QString& path, qint64 size, bool isSelected, const QString& project = "shop",
                              const QString& type = "node_modules") {
    ProjectBloatItem item;
    item.id = path;
    item.url = at(path);
    item.sizeBytes = size;
    item.projectName = project;
    item.artifactType = type;
    item.isSelected = isSelected;
    return item;
}

inline DuplicateFileMember member(const QString& path, qint64 size, bool locked, bool marked) {
    DuplicateFileMember m;
    m.id = path;
    m.url = at(path);
    m.name = path.section('/', -1);
    m.sizeBytes = size;
    m.isLockedOriginal = locked;
    m.isSelectedForDelete = marked;
    return m;
}

// A group whose first path is the kept original and whose other copies are marked.
inline DuplicateFileGroup group(const QString& id, const QStringList& paths, qint64 each) {
    DuplicateFileGroup g;
    g.id = id;
    g.eachSizeBytes = each;
    for (qsizetype i = 0; i < paths.size(); ++i) g.members.append(member(paths[i], each, i == 0, i != 0));
    return g;
}

inline LargeFileItem largeFile(const QString& path, qint64 size, bool isSelected,
                               LargeFileCategory category = LargeFileCategory::other) {
    LargeFileItem item;
    item.id = path;
    item.url = at(path);
    item.name = path.section('/', -1);
    item.sizeBytes = size;
    item.category = category;
    item.isSelected = isSelected;
    return item;
}

inline InstalledAppItem app(const QString& bundlePath, qint64 appSize, const QStringList& leftovers,
                            qint64 leftoverSize, bool isSelected, bool uninstalledOrphan = false) {
    InstalledAppItem item;
    item.id = bundlePath;
    item.appURL = at(bundlePath);
    item.name = bundlePath.section('/', -1).section('.', 0, 0);
    item.bundleId = "com.example." + item.name.toLower();
    item.appSizeBytes = appSize;
    for (const QString& path : leftovers) item.orphanURLs.append(at(path));
    item.orphanSizeBytes = leftoverSize;
    item.isUninstalledOrphan = uninstalledOrphan;
    item.isSelected = isSelected;
    return item;
}

// The ids of the selected sub-items of a card, in order.
inline QStringList selectedIDs(const SafeCacheRuleCard& c) {
    QStringList ids;
    for (const CacheSubItem& item : c.subItems) {
        if (item.isSelected) ids.append(item.id);
    }
    return ids;
}

}  // namespace CleanTest
