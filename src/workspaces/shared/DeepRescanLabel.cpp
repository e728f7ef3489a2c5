#include "workspaces/shared/DeepRescanLabel.h"

CapsuleButton::Look deepRescanLook(qreal symbolSize, qreal textSize, int spacing, AppLanguage language) {
    CapsuleButton::Look look;
    look.symbol = QStringLiteral("arrow.triangle.2.circlepath");
    look.symbolSize = symbolSize;
    look.textSize = textSize;
    look.weight = QFont::Bold;
    look.spacing = spacing;
    look.language = language;
    return look;
}
