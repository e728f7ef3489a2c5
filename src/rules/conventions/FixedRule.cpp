#include "rules/conventions/FixedRule.h"

#include "platform/Paths.h"
#include "rules/conventions/SubItemMaker.h"

void appendFixedRules(QList<CacheSubItem>& items, const QString& baseFolder, std::span<const FixedRule> rules,
                      const PreviewBuilder& preview) {
    for (const FixedRule& rule : rules) {
        const SubItemTexts texts{rule.name, rule.note, rule.safety, rule.verification};
        appendIfKept(items, Paths::appending(baseFolder, QString::fromUtf8(rule.relativePath)), rule.depth,
                     rule.keepAboveMiB, texts, rule.defaultOn, preview);
    }
}
