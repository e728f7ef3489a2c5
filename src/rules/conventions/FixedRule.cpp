#include "rules/conventions/FixedRule.h"

#include "platform/Paths.h"
#include "rules/conventions/SubItemMaker.h"

namespace {

template <typename Locate>
QList<CandidateLocation> candidatesAt(std::span<const FixedRule> rules, const Locate& locate) {
    QList<CandidateLocation> candidates;
    candidates.reserve(static_cast<qsizetype>(rules.size()));
    for (const FixedRule& rule : rules) {
        candidates.append({locate(QString::fromUtf8(rule.relativePath)), rule.depth, rule.keepAboveMiB,
                           {rule.name, rule.note, rule.safety, rule.verification}, rule.defaultOn});
    }
    return candidates;
}

}  // namespace

QList<CandidateLocation> fixedRuleCandidates(const QString& baseFolder, std::span<const FixedRule> rules) {
    return candidatesAt(rules, [&](const QString& relative) { return Paths::appending(baseFolder, relative); });
}

QList<CandidateLocation> fixedRuleCandidates(const CardRoots& roots, std::span<const FixedRule> rules) {
    return candidatesAt(rules, [&](const QString& relative) { return roots.place(relative); });
}

void appendFixedRules(QList<CacheSubItem>& items, const CardRoots& roots, std::span<const FixedRule> rules,
                      const PreviewBuilder& preview) {
    appendEachKept(items, fixedRuleCandidates(roots, rules), preview);
}

void appendFixedRules(QList<CacheSubItem>& items, const QString& baseFolder, std::span<const FixedRule> rules,
                      const PreviewBuilder& preview) {
    appendEachKept(items, fixedRuleCandidates(baseFolder, rules), preview);
}
