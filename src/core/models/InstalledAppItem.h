#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QtGlobal>

// One installed application with its leftover folders, one group of leftovers of an application that
// is no longer installed ("orphan-" + bundle id), or a cache folder listed in place of an application.
struct InstalledAppItem {
    QString id;
    QUrl appURL;
    QString name;
    QString bundleId;
    qint64 appSizeBytes = 0;  // 0 for the two kinds that are not a bundle
    QList<QUrl> orphanURLs;
    qint64 orphanSizeBytes = 0;
    bool isUninstalledOrphan = false;
    bool isSelected = false;

    qint64 totalSizeBytes() const { return appSizeBytes + orphanSizeBytes; }

    bool operator==(const InstalledAppItem&) const = default;
};

size_t qHash(const InstalledAppItem& item, size_t seed = 0);
