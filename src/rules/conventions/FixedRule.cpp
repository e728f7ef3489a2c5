#include "rules/conventions/FixedRule.h"

#include "platform/Paths.h"
#include "rules/conventions/SubItemMaker.h"

QList<CandidateLocation> fixedRuleCandidates(const QString& baseFolder, std::span<const FixedRule> rules) {
    QList<CandidateLocation> candidates;
    candidates.reserve(static_cast<qsizetype>(rules.size()));
    for (const FixedRule& rule : rules) {
        candidates.append({Paths::appending(baseFolder, QString::fromUtf8(rule.relativePath)), rule.depth,
                           rule.keepAboveMiB, {rule.name, rule.note, rule.safety, rule.verification}, rule.defaultOn});
    }
    return candidates;
}

void appendFixedRules(QList<CacheSubItem>& items, const QString& baseFolder, std::span<const FixedRule> rules,
                      const PreviewBuilder& preview) {
    appendEachKept(items, fixedRuleCandidates(baseFolder, rules), preview);
}
