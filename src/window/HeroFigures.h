#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/models/DiskOverview.h"
#include "language/AppLanguage.h"

// The figures of the hero: the ring's two shares and centre value, the free-space badge, the note about
// other workspaces, and which clean buttons show. Pure: the hero draws what this returns.
struct HeroFigures {
    double usedRatio = 0;
    double reclaimableRatio = 0;  // not clamped; the ring clamps it
    QString centreText;           // compact size of the workspace selection, else of the master total
    std::optional<QString> freeBadge;  // "free now → free after the clean"; none before the first overview
    QString selectedText;         // the workspace selection in full
    std::optional<QString> otherZonesNote;
    bool showPrimary = false;
    bool showSmart = false;
};

// `otherZones` is the note's word for the other workspaces in the window's language.
HeroFigures heroFigures(const DiskOverview& overview, qint64 workspaceSelection, qint64 masterTotal,
                        const QString& otherZones);

// The hero's own words in one language.
struct HeroWords {
    QString otherZones;
    QString ringScanning;
    QString ringReclaimable;
    QString smartCleanAll;
    static HeroWords of(AppLanguage language);
};
