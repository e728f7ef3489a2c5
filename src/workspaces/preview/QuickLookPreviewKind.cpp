#include "workspaces/preview/QuickLookPreviewKind.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeDatabase>
#include <QStringDecoder>

QuickLookPreviewKind quickLookPreviewKind(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) return QuickLookPreviewKind::icon;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QuickLookPreviewKind::icon;
    // The content decides, the name only where the content says nothing.
    const QMimeType mime = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchDefault);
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

QString textPreviewHead(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray head = file.read(maxBytes);
    // A stateful decoder keeps an incomplete last character back instead of showing a replacement mark.
    QStringDecoder decoder(QStringDecoder::Utf8);
    return decoder.decode(head);
}
