#pragma once

#include <QString>
#include <QStringList>

#include "language/AppLanguage.h"

// The words of the safety popover: its title, the reset button, the three safety promises, the caption
// of the ignore list and the line shown while the list is empty.
struct SafetyPopoverTexts {
    QString title;
    QString resetButton;
    QStringList promises;
    QString listCaption;
    QString emptyList;
};

SafetyPopoverTexts safetyPopoverTexts(AppLanguage language);
