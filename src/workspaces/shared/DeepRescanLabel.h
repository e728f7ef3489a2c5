#pragma once

#include "workspaces/shared/CapsuleButton.h"

// The "Deep Rescan" label: the symbol "arrow.triangle.2.circlepath" at `symbolSize` and the text at
// `textSize`, both bold, `spacing` apart. The banner uses 10 / 11 / 4, the sidebar 9.5 / 10 / 3. The
// caller adds colours, fill and padding.
CapsuleButton::Look deepRescanLook(qreal symbolSize, qreal textSize, int spacing, AppLanguage language);
