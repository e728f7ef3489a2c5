#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "core/models/SafeCacheRuleCard.h"
#include "language/AppLanguage.h"
#include "platform/dirs/XdgHomes.h"

// The line a rule card's inspector adds when the desktop's folders it looked in are not the ones the
// environment named: one per XDG variable the resolver did not follow, for a card with a location in
// the default folder used instead ("XDG_CACHE_HOME points outside your home; ~/.cache is used instead").
namespace XdgFallbackNote {

// The lines for `card` given the resolved folders of the real home; none when nothing was refused or the
// card has no location in a folder used instead.
QStringList lines(const SafeCacheRuleCard& card, const XdgHomes& homes, AppLanguage language);

// The line for one refused variable.
QString line(const XdgHomes::Refused& refused, AppLanguage language);

}  // namespace XdgFallbackNote
