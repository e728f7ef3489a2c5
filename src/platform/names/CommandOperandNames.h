#pragma once

#include <QString>

// Names read from the home (a desktop entry's Flatpak id, a unit file's name) that end up as operands
// of a command we run. Each is checked against the grammar of the program that receives it, so that
// nothing a file in the home says can reach that program as an option, a second operand or a path.
// A name that fails is still shown; it is never handed to a command.
namespace CommandOperandNames {

// A Flatpak application id as Flatpak itself accepts it, or stricter: at most 255 characters, three or
// more elements separated by '.', each element non-empty and made of [A-Za-z0-9_-], no element starting
// with a digit or '-', and '-' only in the last element (Flatpak, like D-Bus names, keeps dashes out of
// the reverse-domain part). Stricter than Flatpak where it differs: an id we refuse is only not offered
// for removal, while an id we wrongly accept would be run.
bool isFlatpakAppId(const QString& name);

// A systemd unit name as systemd documents it, or stricter: at most 255 characters of
// [A-Za-z0-9:_.\-@] (at most one '@', for a template or an instance), a non-empty prefix that does not
// start with '-' or '.', and one of the unit type suffixes (".service", ".timer", ".socket", ...).
// systemd itself accepts a leading '-' (the root mount "-.mount"); no user unit we remove has one, and
// a leading '-' is what would make the name an option.
bool isUnitName(const QString& name);

}  // namespace CommandOperandNames
