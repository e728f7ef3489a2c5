#include "language/AppearanceToggle.h"

QString toggledAppearance(QStringView stored) {
    return stored == QLatin1String("dawn") ? QStringLiteral("obsidian") : QStringLiteral("dawn");
}
