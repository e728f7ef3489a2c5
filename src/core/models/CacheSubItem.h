#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QtGlobal>
#include <optional>

#include "core/models/SeenIdentity.h"

// One cleanable location inside a rule card.
struct CacheSubItem {
    QString id;                  // the path of `url` exactly as the URL gives it (not standardised)
    QString name;
    QString note;
    QUrl url;
    qint64 sizeBytes = 0;
    QString safetyLevel;
    QString verificationDetail;
    QString lastModifiedText;
    QStringList contentPreview;
    bool isSafeDefault = false;
    bool isReadOnlyGuidance = false;  // shown for information only: never selected, never cleaned
    std::optional<QString> copyableCommand;
    bool isSelected = false;
    // What the scan saw at the path (see SeenIdentity): with the Trash off, an item replaced since the scan
    // is left in place. None: the place was not examined, and nothing is compared.
    std::optional<SeenIdentity> seen = std::nullopt;

    CacheSubItem() = default;
    // Derives `id` from `url`; a guidance item is never safe by default and never starts selected.
    CacheSubItem(QString name, QString note, QUrl url, qint64 sizeBytes, QString safetyLevel,
                 QString verificationDetail, QString lastModifiedText, QStringList contentPreview,
                 bool isSafeDefault, bool isReadOnlyGuidance,
                 std::optional<QString> copyableCommand = std::nullopt);

    bool operator==(const CacheSubItem&) const = default;
};

size_t qHash(const CacheSubItem& item, size_t seed = 0);
