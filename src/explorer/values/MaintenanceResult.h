#pragma once

#include "core/text/LanguageTexts.h"

// The outcome of one maintenance command, shown as a result card. A plain value: no identity. Its words
// are kept in every language, so the card shows them again in a language chosen after the command ran.
struct MaintenanceResult {
    LanguageTexts title;     // the caller's title, unchanged
    LanguageTexts detail;    // the command's output (at most 240 characters), a fixed text or a launch error
    bool succeeded = false;  // the command ran and exited with status 0
};
