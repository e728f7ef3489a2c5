#pragma once

#include <QString>

#include "language/AppLanguage.h"

// The words of the folder explorer and its power tools tab.
namespace ExplorerTexts {

QString folderTabTitle(AppLanguage language);
// The power tools tab's title with the number of launch agents read so far.
QString toolsTabTitle(int agentCount, AppLanguage language);
QString chooseFolderButton(AppLanguage language);
QString upButton(AppLanguage language);
// The chip of the home folder; the other place chips show their paths, the same in every language.
QString homeChip(AppLanguage language);
QString calculating(AppLanguage language);
QString drillIn(AppLanguage language);
// A size that falls short of the whole: "at least <size>".
QString atLeast(const QString& size, AppLanguage language);

QString simulatorCardTitle(AppLanguage language);
QString dockerCardTitle(AppLanguage language);
QString dnsCardTitle(AppLanguage language);
// The startup list's heading, naming the folders it reads (none while they are not known yet).
QString agentsSectionTitle(AppLanguage language, const QStringList& folders);
// The simulator card's line in place of a command: it needs another desktop.
QString notAvailableHere(AppLanguage language);
QString refreshButton(AppLanguage language);
QString noAgents(AppLanguage language);
QString moveToTrash(AppLanguage language);

// The question before `docker system prune -af`, which removes what nothing can bring back.
struct Question {
    QString title;
    QString message;
    QString confirmButton;
};
Question dockerPruneQuestion(AppLanguage language);
// The name of the batch that takes a user unit's file and its enable links to the Trash.
QString unitFilesLabel(const QString& unitName, AppLanguage language);

}  // namespace ExplorerTexts
