#pragma once

#include <QStringList>
#include <QStringView>
#include <optional>

// The Material Icons glyph drawn for a symbol name ("trash.fill", "sparkles", ...); none for a name the
// table does not know.
std::optional<char16_t> symbolGlyph(QStringView name);

// The glyph drawn for a name the table does not know.
constexpr char16_t fallbackSymbolGlyph = 0xE8FD;  // help_outline

// Every name the table knows, in name order.
QStringList knownSymbolNames();
