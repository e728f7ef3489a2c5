#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <QList>
#include <QString>
#include <QStringList>

namespace ExtendedRulesEngine {

// The one test every place a card, the applications survey or a leftover list offers has passed: it lies
// strictly inside `home` (so neither the home, nor anything above or beside it: another user's home, the
// system's folders), it is not and does not hold one of `userFolders` (also where a user folder is a
// link: not the folder it points at either), and the item itself (a link is not
// followed) is owned by `uid`. Whatever a setting, a name or a file in the home made a rule believe, a
// place that fails is not offered. A place that cannot be examined fails.
//
// A scan tests thousands of places against the same home and user folders, so those are standardized and
// their links followed once, when the test is made, rather than for every place.
class OfferablePlaces {
public:
    OfferablePlaces(const QString& home, const QStringList& userFolders, uid_t uid = ::getuid());

    bool mayOffer(const QString& path) const;

private:
    struct UserFolder {
        QString standardized;
        QString real;  // where it really is once its links are followed
    };

    QString home_;
    QList<UserFolder> userFolders_;
    uid_t uid_;
};

}  // namespace ExtendedRulesEngine
