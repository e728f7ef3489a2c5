#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>

#include "platform/Date.h"

// One entry of a folder listing in the folder-size explorer.
struct ExplorerNode {
    QString id;               // absolute path of the entry; unique within one listing
    QUrl url;                 // the entry itself
    QString name;             // last path component
    bool isDirectory = false; // only when the file system reports a folder (bundles are folders)
    qint64 sizeBytes = 0;     // allocated bytes: the measured tree of a folder, a file's own blocks
    double fractionOfParent = 0.0;  // share of the listing's total, 0 to 1
    Date modifiedDate;        // content modification date, or the moment of listing when unknown
    // The folder's figure is short of its whole: a folder below could not be read, or lay deeper than
    // the measurement goes. Never set for a file.
    bool sizeIsLowerBound = false;

    bool operator==(const ExplorerNode&) const = default;
};

size_t qHash(const ExplorerNode& node, size_t seed = 0) noexcept;
