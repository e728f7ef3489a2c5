#pragma once

#include <QUrl>

// What came of asking the user for a folder. Two outcomes carry the folder concerned; the others carry
// an empty URL, so comparing by kind and URL is plain member-wise equality.
struct SandboxGrantOutcome {
    enum class Kind {
        // A home folder that does not cover the whole home, held back until the user accepts it.
        // requestAccess never answers this: it commits such a folder at once.
        partial,
        // A folder chosen for the Applications scope that is neither that folder nor one of its ancestors.
        // Nothing was granted.
        outside,
        // The chosen folder is now the scope's grant.
        granted,
        // The user closed the panel without choosing.
        cancelled,
    };

    Kind kind = Kind::cancelled;
    QUrl url;

    static SandboxGrantOutcome partial(QUrl folder) { return {Kind::partial, std::move(folder)}; }
    static SandboxGrantOutcome outside(QUrl folder) { return {Kind::outside, std::move(folder)}; }
    static SandboxGrantOutcome granted() { return {Kind::granted, {}}; }
    static SandboxGrantOutcome cancelled() { return {Kind::cancelled, {}}; }

    bool operator==(const SandboxGrantOutcome&) const = default;
};
