#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

#include "platform/PathIndex.h"

// The places on the ignore list, indexed once, for asking of many places whether taking one would take
// an ignored place: a place that is ignored, lies in an ignored place, or holds one. Taking a folder takes
// everything in it, so a folder that holds an ignored place is as untouchable as the place itself.
class IgnoredPlaces {
public:
    explicit IgnoredPlaces(const QSet<QString>& ignoredSet);

    // Whether `path` is, lies in, or holds an ignored place, on "/" boundaries; an empty path touches none.
    bool touches(const QString& path) const;
    bool touches(const QUrl& url) const { return touches(url.toLocalFile()); }

private:
    PathIndex index_;
};
