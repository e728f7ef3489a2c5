#pragma once

#include <QList>
#include <QString>
#include <optional>

// Which copy of a duplicate group stays. The raw value is what the keep-policy setting stores.
enum class DupKeepPolicy { preferNonDownloads, oldest, newest, shortestPath };

// The stored text of a case (also its id).
QString rawValue(DupKeepPolicy policy);
// The case whose raw value equals `text` exactly (case-sensitive); none otherwise.
std::optional<DupKeepPolicy> dupKeepPolicyFromRawValue(const QString& text);
// Every case in declaration order.
QList<DupKeepPolicy> allDupKeepPolicies();

size_t qHash(DupKeepPolicy policy, size_t seed = 0) noexcept;
