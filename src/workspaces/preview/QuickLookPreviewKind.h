#pragma once

#include <QString>
#include <QtGlobal>

// How the preview window shows a file.
enum class QuickLookPreviewKind {
    picture,  // a picture Qt can decode
    text,     // the head of a text file, as plain text
    pdf,      // the first pages of a PDF
    media,    // audio or video, in a player
    icon,     // anything else, a folder, a missing or unreadable file: its icon, name and size
};

QuickLookPreviewKind quickLookPreviewKind(const QString& path);

// At most this much of a text file is read for its preview.
inline constexpr qint64 kTextPreviewBytes = 256 * 1024;
// The first `maxBytes` of the file as UTF-8 text; a character cut at the end is left out.
QString textPreviewHead(const QString& path, qint64 maxBytes = kTextPreviewBytes);
