#pragma once

#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <optional>

// One slice of the composition chart.
struct SunburstSlice {
    QString id;  // a card id, or "sunburst-bloat", "sunburst-dups", "sunburst-large", "sunburst-other"
    QString label;
    QString detail;
    qint64 sizeBytes = 0;
    double fraction = 0.0;  // share of the chart, 0...1
    QString colorHex;
    std::optional<QUrl> url;  // none for the collecting slice

    bool operator==(const SunburstSlice&) const = default;
};

size_t qHash(const SunburstSlice& slice, size_t seed = 0);
