#pragma once

#include <QString>
#include <QtGlobal>

#include "language/AppLanguage.h"

// The words and small computed texts that the workspaces' shared blocks show.
namespace WorkspaceTexts {

QString selectAll(AppLanguage language, bool allChecked);
// "checkmark.circle.fill" when everything is ticked, else "circle".
QString selectAllSymbol(bool allChecked);
QString quickLook(AppLanguage language);
// What assistive technology says of a ticked row or the chosen tab.
QString selectedDescription(AppLanguage language);
QString revealInFinder(AppLanguage language);
// The path rows' and inspectors' reveal button: "Finder" in every language as written, the file manager
// as shown.
QString finderButton(AppLanguage language);
QString alwaysIgnorePath(AppLanguage language);
QString alwaysIgnoreGroup(AppLanguage language);
QString deepRescan(AppLanguage language);
QString dismiss(AppLanguage language);

// "Scanning Disk... 12%": the percentage is the progress times 100 with the fraction dropped, so a
// scan never reads 100% before it has finished. Values outside 0...1 are held to it.
QString progressTitleText(AppLanguage language, double progress);
// "Purging Fast (3/12) · +1.23 GB"; the denominator is never below 1.
QString purgeStatusLine(AppLanguage language, int processed, int total, qint64 freedBytes);
// "Restoring (3/12) · 1.23 GB" while an undo or restore brings items back from the Trash, the bytes being
// what came back so far; the denominator is never below 1.
QString restoreStatusLine(AppLanguage language, int processed, int total, qint64 restoredBytes);
// "↺ Undo Restore (4)", `records` being the number of history records.
QString undoRestoreText(AppLanguage language, int records);

}  // namespace WorkspaceTexts
