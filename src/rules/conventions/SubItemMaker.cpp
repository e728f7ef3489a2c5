#include "rules/conventions/SubItemMaker.h"

#include <algorithm>

#include "core/measure/DirectoryMeasure.h"
#include "rules/conventions/SafetyVocabulary.h"

namespace {
constexpr qint64 bytesPerMiB = 1'048'576;
}

std::optional<qint64> keptSize(const QUrl& location, int depth, int keepAboveMiB) {
    const qint64 size = DirectoryMeasure::directorySize(location, depth);
    if (size <= qint64(keepAboveMiB) * bytesPerMiB || size <= 0) return std::nullopt;
    return size;
}

CacheSubItem makeSubItem(const QUrl& location, qint64 sizeBytes, const SubItemTexts& texts, bool defaultOn,
                         QStringList previewLines) {
    return CacheSubItem(pick(texts.name), pick(texts.note), location, sizeBytes, pick(texts.safety),
                        pick(texts.verification), QString::fromUtf8(SafetyVocabulary::lastModifiedText),
                        std::move(previewLines), defaultOn, /*isReadOnlyGuidance=*/false);
}

CacheSubItem makeSubItem(const QUrl& location, qint64 sizeBytes, const SubItemTexts& texts, bool defaultOn,
                         const PreviewBuilder& preview) {
    return makeSubItem(location, sizeBytes, texts, defaultOn, preview ? preview(location) : QStringList{});
}

bool appendIfKept(QList<CacheSubItem>& items, const QString& path, int depth, int keepAboveMiB,
                  const SubItemTexts& texts, bool defaultOn, const PreviewBuilder& preview) {
    const QUrl location = QUrl::fromLocalFile(path);
    const std::optional<qint64> size = keptSize(location, depth, keepAboveMiB);
    if (!size) return false;
    items.append(makeSubItem(location, *size, texts, defaultOn, preview));
    return true;
}

void stableSortBySizeDesc(QList<CacheSubItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const CacheSubItem& a, const CacheSubItem& b) { return a.sizeBytes > b.sizeBytes; });
}
