#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <array>

#include "language/AppLanguage.h"
#include "workspaces/values/Workspace.h"

// The reclaimable space found by the last scan, split over the four cleaning workspaces. Pure.
struct BreakdownSegment {
    Workspace workspace;
    qint64 bytes = 0;
    QColor colour;
    QString label;
};

struct ScannedTotals {
    qint64 safe = 0;
    qint64 bloat = 0;
    qint64 duplicate = 0;
    qint64 largeFile = 0;
    qint64 appOrphan = 0;  // leftover folders only, never application bundles
    bool operator==(const ScannedTotals&) const = default;
};

// Always four segments: caches, developer folders with copies, large media, app leftovers.
std::array<BreakdownSegment, 4> breakdownSegments(const ScannedTotals& totals, AppLanguage language);

// Widths of the shown segments in a bar `barWidth` wide, in segment order; a segment under one byte is
// left out (no entry, no gap). Each takes its share of the bar less the three 2-pixel gaps, at least 8.
QList<double> segmentWidths(double barWidth, const std::array<qint64, 4>& bytes);

QString breakdownTitle(AppLanguage language);
