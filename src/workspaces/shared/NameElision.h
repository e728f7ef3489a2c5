#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Names of one list often share most of their words and differ in a bracketed part and a closing
// parenthesised one: "Chromium [Default] Cache (Code Cache)", "Chromium [Profile 1] Cache (GPUCache)".
// Cutting such a name at its end or in its middle can take away exactly what tells it from its
// neighbours, so this cuts the shared words first.

// `name` on one line in `font`, at most `width` wide: whole when it fits. Otherwise, in this order until
// it fits: the words between the "[...]" part and the closing "(...)" part become "…", the words before
// the "[...]" part are cut at their end, then the "[...]" part, then the "(...)" part are cut in their
// middle (their brackets stay). A name with neither part is cut in its middle.
QString elideKeepingTellingParts(const QString& name, const QFont& font, qreal width);

// `name` on at most `lines` lines of `width` in `font`: whole on one line when it fits, else broken
// between words onto the next line rather than losing a word. Only a name that does not fit on all of
// them is cut, on its last line, keeping what tells it apart (elideKeepingTellingParts). One text a line.
QStringList wrappedName(const QString& name, const QFont& font, qreal width, int lines);

// A line of words and sizes ("App 1.2 MB · Cache 3.4 MB · “Browser” card offers 5.6 MB") on one line in
// `font`, at most `width` wide: whole when it fits. Otherwise the words are cut and every size stays whole:
// the longest run of words between two sizes is cut at its end first, then the next longest, until the
// line fits. Only a line whose sizes alone need more than `width` is cut at its end.
QString elideKeepingFigures(const QString& line, const QFont& font, qreal width);
