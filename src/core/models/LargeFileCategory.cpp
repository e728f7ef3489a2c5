#include "core/models/LargeFileCategory.h"

#include <QHashFunctions>

QString rawValue(LargeFileCategory category) {
    switch (category) {
    case LargeFileCategory::all: return QStringLiteral("All Large Files");
    case LargeFileCategory::installerArchive: return QStringLiteral("Installers & Archives");
    case LargeFileCategory::videoMedia: return QStringLiteral("Video & Media");
    case LargeFileCategory::modelDatabase: return QStringLiteral("AI Models & Databases");
    case LargeFileCategory::other: return QStringLiteral("Other Large Files");
    }
    return QString();
}

std::optional<LargeFileCategory> largeFileCategoryFromRawValue(const QString& text) {
    for (LargeFileCategory category : allLargeFileCategories()) {
        if (rawValue(category) == text) return category;
    }
    return std::nullopt;
}

QString symbolName(LargeFileCategory category) {
    switch (category) {
    case LargeFileCategory::all: return QStringLiteral("square.grid.2x2.fill");
    case LargeFileCategory::installerArchive: return QStringLiteral("shippingbox.fill");
    case LargeFileCategory::videoMedia: return QStringLiteral("film.stack.fill");
    case LargeFileCategory::modelDatabase: return QStringLiteral("cpu.fill");
    case LargeFileCategory::other: return QStringLiteral("doc.viewfinder.fill");
    }
    return QString();
}

QList<LargeFileCategory> allLargeFileCategories() {
    return {LargeFileCategory::all, LargeFileCategory::installerArchive, LargeFileCategory::videoMedia,
            LargeFileCategory::modelDatabase, LargeFileCategory::other};
}

size_t qHash(LargeFileCategory category, size_t seed) noexcept { return ::qHash(static_cast<int>(category), seed); }
