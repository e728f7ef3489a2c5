#pragma once

#include <QString>

// The status texts of a scan, in the language active when they are asked for. Each phase text names
// the work that comes next.
namespace ScanTexts {

QString startPath();             // with progress 0.12
QString startStatus();
QString afterVolumePath();       // 0.28
QString afterCardsPath();        // 0.56
QString afterBloatsPath();       // 0.76
// "Scan complete · <size> reclaimable" with the given size text.
QString completedPath(const QString& sizeText);
QString completedStatus();
QString cancelledPath();

}  // namespace ScanTexts
