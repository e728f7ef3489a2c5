#include "rules/conventions/SubItemMaker.h"

#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <numeric>
#include <vector>

#include "core/measure/DirectoryMeasure.h"
#include "core/text/DefaultLocale.h"
#include "platform/BackgroundPools.h"
#include "platform/Cancellation.h"
#include "platform/UsableCores.h"
#include "rules/conventions/SafetyVocabulary.h"

namespace {
constexpr qint64 bytesPerMiB = 1'048'576;

// The threads that measure a table's candidates side by side. Their own pool rather than the global
// one: the card phase itself runs on a global pool thread, and a blocking map waits without lending a
// hand, so it must never wait for threads that are all busy waiting the same way.
QThreadPool& candidatePool() {
    static QThreadPool* const pool = BackgroundPools::make(static_cast<int>(usableCores()));
    return *pool;
}

}  // namespace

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

qsizetype appendEachKept(QList<CacheSubItem>& items, const QList<CandidateLocation>& candidates,
                         const PreviewBuilder& preview) {
    struct Answer {
        QUrl location;
        std::optional<qint64> size;  // when kept
        QStringList previewLines;
    };
    std::vector<Answer> answers(static_cast<std::size_t>(candidates.size()));
    const std::stop_token token = currentStopToken();
    const QString language = DefaultLocale::JobLanguage::current();
    auto measure = [&](std::size_t i) {
        CancellationScope scope(token);
        const DefaultLocale::JobLanguage jobLanguage(language);
        const CandidateLocation& candidate = candidates[static_cast<qsizetype>(i)];
        Answer& answer = answers[i];
        answer.location = QUrl::fromLocalFile(candidate.path);
        answer.size = keptSize(answer.location, candidate.depth, candidate.keepAboveMiB);
        // A candidate measured after the job was cancelled is neither kept nor previewed.
        if (isTaskCancelled()) answer.size.reset();
        if (answer.size && preview) answer.previewLines = preview(answer.location);
    };
    if (answers.size() == 1) {
        measure(0);
    } else if (answers.size() > 1) {
        std::vector<std::size_t> indices(answers.size());
        std::iota(indices.begin(), indices.end(), std::size_t{0});
        QtConcurrent::blockingMap(&candidatePool(), indices, measure);
    }
    qsizetype kept = 0;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        Answer& answer = answers[i];
        if (!answer.size) continue;
        const CandidateLocation& candidate = candidates[static_cast<qsizetype>(i)];
        items.append(makeSubItem(answer.location, *answer.size, candidate.texts, candidate.defaultOn,
                                 std::move(answer.previewLines)));
        ++kept;
    }
    return kept;
}

void stableSortBySizeDesc(QList<CacheSubItem>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const CacheSubItem& a, const CacheSubItem& b) { return a.sizeBytes > b.sizeBytes; });
}
