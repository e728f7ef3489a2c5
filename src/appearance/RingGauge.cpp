#include "appearance/RingGauge.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Decimal.h"

RingArcs ringArcs(double usedRatio, double reclaimableRatio, bool isScanning, double scanProgress) {
    if (isScanning) return {std::max(0.15, scanProgress), std::max(0.12, scanProgress * 0.85)};
    return {std::clamp(usedRatio, 0.08, 0.96), std::clamp(reclaimableRatio * 3.2, 0.1, 0.92)};
}

int ringPercent(double scanProgress) {
    const double percent = scanProgress * 100.0;
    // Out-of-range values would make the conversion undefined; a progress never gets there.
    if (!std::isfinite(percent) || std::abs(percent) > 1e9) return 0;
    return static_cast<int>(percent);
}

RingCentre ringCentre(bool isScanning, bool isHovered) {
    if (isScanning) return RingCentre::scanPercent;
    return isHovered ? RingCentre::refreshSymbol : RingCentre::value;
}

QString ringAccessibleValue(bool isScanning, double scanProgress, const QString& centerValueText) {
    if (!isScanning) return centerValueText;
    return Decimal::text(ringPercent(scanProgress)) + u'%';
}
