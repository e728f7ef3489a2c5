#pragma once

#include <QColor>

// The colour a badge pill uses for its text, symbol and border (and for its fill when prominent), so
// the pill stays legible on the light appearance:
//  - on the dark appearance a plain (not prominent) pill keeps `tint`;
//  - otherwise one of the five glows becomes its darker twin (by exact colour equality, so a glow at
//    another opacity is not a glow any more);
//  - otherwise `tint` on the dark appearance and slate ink (#0F172A) on the light one.
QColor accessibleTint(const QColor& tint, bool isDark, bool prominent);

// The colours of a badge pill.
struct BadgePillColours {
    QColor fill;        // the capsule
    QColor foreground;  // symbol and text
    QColor border;      // the capsule's inside stroke

    friend bool operator==(const BadgePillColours&, const BadgePillColours&) = default;
};

// Prominent pills are solid accessible tint with white content and a white 0.28 border; plain pills are
// the tint (not the accessible one) at 0.18 dark / 0.12 light with accessible-tint content and an
// accessible-tint border at 0.36 dark / 0.28 light.
BadgePillColours badgePillColours(const QColor& tint, bool isDark, bool prominent);
