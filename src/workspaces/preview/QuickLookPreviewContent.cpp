#include "workspaces/preview/QuickLookPreviewContent.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>

namespace {

QImage decodedPicture(QFile& file) {
    if (!file.seek(0)) return {};
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    const QSize max = QuickLookPreviewContent::kMaxPicturePixels;
    if (size.isValid() && (size.width() > max.width() || size.height() > max.height())) {
        size.scale(max, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    return reader.read();
}

QList<QImage> renderedPdfPages(QFile& file) {
    QList<QImage> pages;
    if (!file.seek(0)) return pages;
    QPdfDocument document;
    // A file that can be read from any place is loaded at once.
    document.load(&file);
    if (document.status() != QPdfDocument::Status::Ready) return pages;
    const int count = qMin(document.pageCount(), QuickLookPreviewContent::kMaxPdfPages);
    for (int page = 0; page < count; ++page) {
        const QSizeF points = document.pagePointSize(page);
        if (points.isEmpty()) continue;
        // Drawn at twice the shown width, then scaled down smoothly: sharper text than drawing it small.
        const QSize pixels = (points * (2.0 * QuickLookPreviewContent::kPdfPageWidth / points.width())).toSize();
        const QImage image = document.render(page, pixels);
        if (image.isNull()) continue;
        pages.append(image.scaledToWidth(QuickLookPreviewContent::kPdfPageWidth, Qt::SmoothTransformation));
    }
    return pages;
}

}  // namespace

QuickLookPreviewContent loadQuickLookPreviewContent(const QString& path) {
    QuickLookPreviewContent content;
    // Opened once, as a regular file without blocking: what the kind was told from is what is shown.
    QFile file;
    content.kind = openPreviewedFile(file, path) ? quickLookPreviewKind(file, path) : QuickLookPreviewKind::icon;
    switch (content.kind) {
        case QuickLookPreviewKind::picture:
            content.picture = decodedPicture(file);
            if (content.picture.isNull()) content.kind = QuickLookPreviewKind::icon;
            break;
        case QuickLookPreviewKind::text: content.text = textPreviewHead(file); break;
        case QuickLookPreviewKind::pdf:
            content.pdfPages = renderedPdfPages(file);
            if (content.pdfPages.isEmpty()) content.kind = QuickLookPreviewKind::icon;
            break;
        case QuickLookPreviewKind::media:
        case QuickLookPreviewKind::icon: break;
    }
    if (content.kind == QuickLookPreviewKind::icon) {
        const QFileInfo info(path);
        if (info.isFile()) content.fileSize = info.size();
    }
    return content;
}
