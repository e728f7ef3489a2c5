#include "workspaces/preview/QuickLookPreviewKind.h"

#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>

#include "platform/files/RegularFileRead.h"

bool openPreviewedFile(QFile& file, const QString& path) {
    // A link (the explorer lists them) is followed, but only to a regular file.
    OwnedFd fd = RegularFileRead::openRegular(path, RegularFileRead::Links::followed);
    if (!fd.valid() || !file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return false;
    fd.release();  // the QFile closes it now
    return true;
}

QuickLookPreviewKind quickLookPreviewKind(QFile& file, const QString& path) {
    // The content decides, the name only where the content says nothing.
    if (!file.seek(0)) return QuickLookPreviewKind::icon;
    const QMimeType mime = QMimeDatabase().mimeTypeForFileNameAndData(path, &file);
    if (!file.seek(0)) return QuickLookPreviewKind::icon;
    if (mime.inherits(QStringLiteral("application/pdf"))) {
        return file.peek(5) == "%PDF-" ? QuickLookPreviewKind::pdf : QuickLookPreviewKind::icon;
    }
    const QString name = mime.name();
    if (name.startsWith(QLatin1String("audio/")) || name.startsWith(QLatin1String("video/"))) {
        return QuickLookPreviewKind::media;
    }
    if (name.startsWith(QLatin1String("image/"))) {
        QImageReader reader(&file);
        return reader.canRead() ? QuickLookPreviewKind::picture : QuickLookPreviewKind::icon;
    }
    if (mime.inherits(QStringLiteral("text/plain"))) return QuickLookPreviewKind::text;
    return QuickLookPreviewKind::icon;
}

QString textPreviewHead(QFile& file, qint64 maxBytes) {
    if (!file.seek(0)) return {};
    const QByteArray head = file.read(maxBytes);
    // A stateful decoder keeps an incomplete last character back instead of showing a replacement mark.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(head);
}
