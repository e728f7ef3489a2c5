#pragma once

#include <QString>
#include <QtGlobal>

// What the property-list readers accept. The files come from bundles and folders anyone can write to,
// so every bound is checked while reading and a file that breaks one is unreadable as a whole.
namespace PropertyListLimits {

// Larger files are not information files we want to parse.
inline constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Containers inside containers; a real information file nests a handful of levels. The readers recurse
// once per level, so this also bounds their stack.
inline constexpr int kMaxDepth = 64;

// Values produced for one file. A binary property list may refer to one container from many places,
// which would otherwise multiply a small file into an unbounded tree.
inline constexpr qsizetype kMaxValues = 256 * 1024;

// Whether a string or key read from a file is usable text: no U+0000 (every later use of the text as a
// C string or a path would silently cut it there) and no unpaired UTF-16 surrogate.
bool isAcceptableText(const QString& text);

}  // namespace PropertyListLimits
