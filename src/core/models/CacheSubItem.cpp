#include "core/models/CacheSubItem.h"

#include "core/models/ModelHash.h"

#include <utility>

CacheSubItem::CacheSubItem(QString name, QString note, QUrl url, qint64 sizeBytes, QString safetyLevel,
                           QString verificationDetail, QString lastModifiedText, QStringList contentPreview,
                           bool isSafeDefault, bool isReadOnlyGuidance, std::optional<QString> copyableCommand)
    : id(url.path()),
      name(std::move(name)),
      note(std::move(note)),
      url(std::move(url)),
      sizeBytes(sizeBytes),
      safetyLevel(std::move(safetyLevel)),
      verificationDetail(std::move(verificationDetail)),
      lastModifiedText(std::move(lastModifiedText)),
      contentPreview(std::move(contentPreview)),
      isSafeDefault(isSafeDefault && !isReadOnlyGuidance),
      isReadOnlyGuidance(isReadOnlyGuidance),
      copyableCommand(std::move(copyableCommand)),
      isSelected(this->isSafeDefault) {}

size_t qHash(const CacheSubItem& i, size_t seed) {
    return qHashMulti(seed, i.id, i.name, i.note, i.url, i.sizeBytes, i.safetyLevel, i.verificationDetail,
                      i.lastModifiedText, i.contentPreview, i.isSafeDefault, i.isReadOnlyGuidance,
                      i.copyableCommand, i.isSelected, i.seen);
}
