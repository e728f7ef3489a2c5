#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <optional>

#include "workspaces/preview/QuickLookPreviewKind.h"

// What the preview window shows of one file, read and decoded off the main thread: the picture, the
// head of the text or the first PDF pages as images, and the size for the icon view. The window only
// turns it into widgets.
struct QuickLookPreviewContent {
    QuickLookPreviewKind kind = QuickLookPreviewKind::icon;
    QImage picture;          // picture: decoded no larger than kMaxPicturePixels
    QString text;            // text: the head of the file
    QList<QImage> pdfPages;  // pdf: at most kMaxPdfPages, kPdfPageWidth pixels wide
    std::optional<qint64> fileSize;  // icon: the size of a file (none for a folder or a missing file)

    static constexpr QSize kMaxPicturePixels{2400, 1800};
    static constexpr int kMaxPdfPages = 3;
    static constexpr int kPdfPageWidth = 700;
};

// Reads `path` and decides how it is shown; whatever cannot be shown as itself comes back as the icon
// kind. Blocking; safe on any thread.
QuickLookPreviewContent loadQuickLookPreviewContent(const QString& path);
