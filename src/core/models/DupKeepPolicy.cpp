#include "core/models/DupKeepPolicy.h"

#include <QHashFunctions>

QString rawValue(DupKeepPolicy policy) {
    switch (policy) {
    case DupKeepPolicy::preferNonDownloads: return QStringLiteral("prefer_non_downloads");
    case DupKeepPolicy::oldest: return QStringLiteral("oldest");
    case DupKeepPolicy::newest: return QStringLiteral("newest");
    case DupKeepPolicy::shortestPath: return QStringLiteral("shortest_path");
    }
    return QString();
}

std::optional<DupKeepPolicy> dupKeepPolicyFromRawValue(const QString& text) {
    for (DupKeepPolicy policy : allDupKeepPolicies()) {
        if (rawValue(policy) == text) return policy;
    }
    return std::nullopt;
}

QList<DupKeepPolicy> allDupKeepPolicies() {
    return {DupKeepPolicy::preferNonDownloads, DupKeepPolicy::oldest, DupKeepPolicy::newest,
            DupKeepPolicy::shortestPath};
}

size_t qHash(DupKeepPolicy policy, size_t seed) noexcept { return ::qHash(static_cast<int>(policy), seed); }
