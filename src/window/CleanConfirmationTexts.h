#pragma once

#include <QString>
#include <QtGlobal>

#include "language/AppLanguage.h"

// The question asked before a clean: title, message and confirming button, for `count` items of
// `bytes` in all. With the Trash off the texts say the items are deleted for good.
struct CleanConfirmationTexts {
    QString title;
    QString message;
    QString confirmButtonTitle;
};

CleanConfirmationTexts cleanConfirmationTexts(bool trashOn, int count, qint64 bytes, AppLanguage language);
