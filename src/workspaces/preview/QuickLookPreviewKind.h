#pragma once

#include <QFile>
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

// Opens the file at `path` for its preview: only a regular file, without blocking, so a pipe or a
// device put at the path of a file the scan found is never opened (it would hold the reader). False
// when there is no such file or it cannot be read.
bool openPreviewedFile(QFile& file, const QString& path);

// How the file open in `file` (openPreviewedFile) is shown, `path` giving its name.
QuickLookPreviewKind quickLookPreviewKind(QFile& file, const QString& path);

// At most this much of a text file is read for its preview.
inline constexpr qint64 kTextPreviewBytes = 256 * 1024;
// At most this much of a picture or a document is read for its preview or its thumbnail: far more than
// a photo or the first pages of a document need. One that cannot be shown from so much shows as its icon.
inline constexpr qint64 kMaxPreviewReadBytes = 64 * 1024 * 1024;
// The first `maxBytes` of the file open in `file` as UTF-8 text; a character cut at the end is left out.
QString textPreviewHead(QFile& file, qint64 maxBytes = kTextPreviewBytes);
