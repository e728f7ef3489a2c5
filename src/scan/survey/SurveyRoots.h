#pragma once

#include <QList>
#include <QString>

#include "platform/dirs/XdgHomes.h"

namespace SurveyRoots {

struct Root {
    QString label;  // shown in a large file's display path
    QString path;
    bool operator==(const Root&) const = default;
};

// The personal folders one survey walks, each once: Desktop, Downloads, Movies and Documents under the
// home of `homes`, then this desktop's Videos, Pictures and Music, each labelled by what it is in the
// active language. Desktop, Downloads, Documents, Videos, Pictures and Music are the user folders the
// resolver read for that home (localised ones included), the English names where it has none.
// A folder that lies inside another one of the list, or repeats one, is left out: its files are walked
// with the outer one. When nothing exists at the Downloads folder, the home folder itself comes first,
// labelled with its name.
QList<Root> surveyRoots(const XdgHomes& homes);

}  // namespace SurveyRoots
