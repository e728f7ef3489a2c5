#pragma once

#include <QString>
#include <QStringView>

// The stored appearance text after the header's toggle: "dawn" becomes "obsidian", and every other
// text, "obsidian" or one the program does not know, becomes "dawn".
QString toggledAppearance(QStringView stored);
