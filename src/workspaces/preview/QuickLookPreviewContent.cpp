#include "workspaces/preview/QuickLookPreviewContent.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPdfDocument>

#include "workspaces/preview/BoundedReadDevice.h"

namespace {

QImage decodedPicture(QFile& file) {
    // A decoder may read on to the file's end looking for what a broken picture lacks.
    BoundedReadDevice bounded(file, kMaxPreviewReadBytes);
    QImageReader reader(&bounded);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    const QSize max = QuickLookPreviewContent::kMaxPicturePixels;
    if (size.isValid() && (size.width() > max.width() || size.height() > max.height())) {
        size.scale(max, Qt::KeepAspectRatio);
        reader.setScaledSize(size);
    }
    const QImage picture = reader.read();
    return bounded.exhausted() ? QImage() : picture;
}

QList<QImage> renderedPdfPages(QFile& file) {
    QList<QImage> pages;
    // The document reads what it needs where it needs it, and no more than the bound in all: one whose
    // table of contents is missing would otherwise be searched for it to its end.
    BoundedReadDevice bounded(file, kMaxPreviewReadBytes);
    QPdfDocument document;
    document.load(&bounded);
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
    // Pages drawn from a document cut short at the bound may lack what they show.
    if (bounded.exhausted()) pages.clear();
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
