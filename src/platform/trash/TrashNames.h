#pragma once

#include <QString>

// Names for items moved into the Trash. A name is free only when both files/NAME and
// info/NAME.trashinfo are, so a taken name is retried with a number.
namespace TrashNames {

// A name cut into its stem and its extension (without the dot) for a maker of new names: a leading dot
// starts a hidden name, not an extension, and a very long "extension" is part of the stem, so a marker
// added before the extension always has room.
struct StemAndExtension {
    QString stem;
    QString extension;
};
StemAndExtension splitForNumbering(const QString& name);

// The n-th name to try for an item called `name`: n = 1 is the name itself, then "report (2).pdf",
// "report (3).pdf", "Photos (2)", ".bashrc (2)". The result, with ".trashinfo" appended, fits within the
// file system's 255-byte name limit; a long name is shortened before its number and extension.
QString candidate(const QString& name, int n);

// `stem` + `suffix`, the stem shortened by whole characters (never splitting one, so the name stays valid
// text) until the name takes at most `maxBytes` bytes on disk.
QString shortenedToFit(QString stem, const QString& suffix, qsizetype maxBytes);

}  // namespace TrashNames
