#pragma once

#include <QList>
#include <QString>
#include <utility>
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

// The question before a clean with the Trash on that still deletes some items for good (those on
// temporary storage): the destructive question for those items alone, followed by what goes to the
// Trash when anything does.
CleanConfirmationTexts partlyForGoodConfirmationTexts(int forGoodCount, qint64 forGoodBytes, int trashCount,
                                                      qint64 trashBytes, AppLanguage language);

// What the clean will take, for the question's message: one line "name — size" for each of the first
// five `items`, then "and N more" for the rest; empty for no items.
QString cleanItemListing(const QList<std::pair<QString, qint64>>& items, AppLanguage language);
