#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <mutex>
#include <optional>

#include "HomeFixture.h"
#include "LanguageScope.h"
#include "core/models/CacheSubItem.h"
#include "rules/conventions/PreviewBuilder.h"

// Shared helpers of the rule-card tests.
namespace RuleTest {

inline constexpr qint64 MiB = 1'048'576;

// A preview function that records every location it is asked about and answers one line
// "preview of <last component>". Builders may call it from several threads at once.
struct PreviewRecorder {
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();
    std::shared_ptr<std::mutex> lock = std::make_shared<std::mutex>();
    PreviewBuilder builder() const;
};

// Writes one file of `bytes` bytes at `relative` inside the fixture home. On 4,096-byte blocks a
// multiple of 4,096 allocates exactly that many bytes, and one byte more allocates a whole block more.
QString fill(HomeFixture& home, const QString& relative, qint64 bytes);

QUrl homeUrl(const HomeFixture& home);

// The item whose location is the fixture path `relative`, if any.
std::optional<CacheSubItem> itemAt(const QList<CacheSubItem>& items, const HomeFixture& home,
                                   const QString& relative);

// The path of each item's location relative to the fixture home, in list order.
QStringList relativePaths(const QList<CacheSubItem>& items, const HomeFixture& home);

// The same paths, sorted, for rules whose listing order is not fixed.
QStringList sortedPaths(const QList<CacheSubItem>& items, const HomeFixture& home);

}  // namespace RuleTest
