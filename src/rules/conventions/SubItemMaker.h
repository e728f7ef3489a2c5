#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

#include "core/models/CacheSubItem.h"
#include "rules/conventions/PreviewBuilder.h"
#include "rules/conventions/RuleText.h"

// How every card turns a candidate location into a sub-item:
//   measure (DirectoryMeasure::directorySize at the rule's depth)
//   -> keep only when strictly above the rule's whole number of MiB (so a missing location, 0, never is)
//   -> pick the texts in the active language -> ask the preview function -> CacheSubItem.
// The threshold is applied before any text or preview work, so a dropped candidate costs one
// measurement. After all candidates a builder sorts its list once with stableSortBySizeDesc.

// The four texts a sub-item shows, each in English and Simplified Chinese.
struct SubItemTexts {
    BiText name;
    BiText note;
    BiText safety;
    BiText verification;
};

// The measured size of `location` at `depth` when it is more than keepAboveMiB * 1,048,576 bytes;
// none otherwise.
std::optional<qint64> keptSize(const QUrl& location, int depth, int keepAboveMiB);

// A sub-item for a kept candidate: texts picked now, "Safe to rebuild anytime" as its freshness text,
// the preview lines given, selected exactly when `defaultOn`. Never guidance, never a command.
CacheSubItem makeSubItem(const QUrl& location, qint64 sizeBytes, const SubItemTexts& texts, bool defaultOn,
                         QStringList previewLines);
// The same, with the lines that `preview` gives for `location` (called once; none when it is empty).
CacheSubItem makeSubItem(const QUrl& location, qint64 sizeBytes, const SubItemTexts& texts, bool defaultOn,
                         const PreviewBuilder& preview);

// The whole pipeline for one candidate: measures, applies the threshold, and when kept calls
// `preview` once and appends the sub-item. Returns whether it was kept.
bool appendIfKept(QList<CacheSubItem>& items, const QString& path, int depth, int keepAboveMiB,
                  const SubItemTexts& texts, bool defaultOn, const PreviewBuilder& preview);

// One candidate location, as appendIfKept takes it.
struct CandidateLocation {
    QString path;
    int depth;
    int keepAboveMiB;
    SubItemTexts texts;
    bool defaultOn;
};

// appendIfKept for every candidate, the candidates measured and previewed side by side on the thread
// pool (each location measured on its own, so the sizes are those of one-by-one calls). The items are
// appended in candidate order, `preview` is called once per kept candidate, possibly from several
// threads at once and in any order. Once the job is cancelled no further candidate is kept or
// previewed. Returns how many were kept.
qsizetype appendEachKept(QList<CacheSubItem>& items, const QList<CandidateLocation>& candidates,
                         const PreviewBuilder& preview);

// Largest first; items of equal size keep the order in which they were built.
void stableSortBySizeDesc(QList<CacheSubItem>& items);
