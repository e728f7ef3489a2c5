#pragma once

#include <QString>

// The deciding part of the orbital ring gauge, free of any widget.

// The fractions of the circle that the outer (volume used) and inner (reclaimable) arcs cover.
struct RingArcs {
    double outer = 0;
    double inner = 0;

    friend bool operator==(const RingArcs&, const RingArcs&) = default;
};

// While scanning both arcs follow the progress (outer at least 0.15, inner at least 0.12 and at most
// 0.85 of the progress); otherwise the used share clamped to 0.08...0.96 and the reclaimable share
// times 3.2 clamped to 0.1...0.92, so an idle ring is never empty and never closed.
RingArcs ringArcs(double usedRatio, double reclaimableRatio, bool isScanning, double scanProgress);

// The whole-number scan percentage: progress x 100 truncated toward zero (0.289 gives 28, 0.999 gives
// 99). A progress that is not a number gives 0.
int ringPercent(double scanProgress);

// What the centre of the ring shows. A running scan wins over the pointer.
enum class RingCentre {
    scanPercent,    // the percentage over the scanning caption
    refreshSymbol,  // the rescan symbol over the caption (pointer over an idle ring)
    value,          // the value over the caption
};
RingCentre ringCentre(bool isScanning, bool isHovered);

// The accessibility value: the percentage followed by "%" while scanning, else the centre value.
QString ringAccessibleValue(bool isScanning, double scanProgress, const QString& centerValueText);
