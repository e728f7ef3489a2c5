#pragma once

#include <QList>
#include <QString>

namespace SurveyRoots {

struct Root {
    QString label;  // shown in a large file's display path
    QString path;
    bool operator==(const Root&) const = default;
};

// Desktop, Downloads, Movies and Documents under `homePath`, labelled in the active language. When
// nothing exists at "<home>/Downloads", the home folder itself comes first, labelled with its name.
QList<Root> surveyRoots(const QString& homePath);

}  // namespace SurveyRoots
