#pragma once

#include <QList>
#include <QString>
#include <span>

#include "core/models/CacheSubItem.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"
#include "rules/conventions/RuleText.h"
#include "rules/conventions/SubItemMaker.h"

// One row of a card's table of fixed locations. Tables are constexpr arrays of these; a builder
// walks its table in order with appendFixedRules, so the table order is the build order that
// settles ties of equal size.
struct FixedRule {
    const char* relativePath;  // appended to the builder's base folder, never "~"-expanded
    int depth;                 // maxDepth handed to DirectoryMeasure::directorySize
    int keepAboveMiB;          // kept only when strictly larger than this many MiB
    bool defaultOn;            // safe by default, and so selected
    RuleText name;
    RuleText note;
    RuleText safety;
    RuleText verification;
};

// The rows as candidate locations, in order: base folder + relative path.
QList<CandidateLocation> fixedRuleCandidates(const QString& baseFolder, std::span<const FixedRule> rules);

// For each row in order: base folder + relative path, measured and kept as appendIfKept does.
void appendFixedRules(QList<CacheSubItem>& items, const QString& baseFolder, std::span<const FixedRule> rules,
                      const PreviewBuilder& preview);

// The same for rows written relative to the home: a row under one of the desktop's default base folders
// (".cache/...", ".config/...", ".local/share/...") is looked for where `roots` puts that folder.
QList<CandidateLocation> fixedRuleCandidates(const CardRoots& roots, std::span<const FixedRule> rules);
void appendFixedRules(QList<CacheSubItem>& items, const CardRoots& roots, std::span<const FixedRule> rules,
                      const PreviewBuilder& preview);
