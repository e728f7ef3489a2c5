#include "core/models/CleanCategoryFilter.h"

#include <QHashFunctions>

QString rawValue(CleanCategoryFilter filter) {
    switch (filter) {
    case CleanCategoryFilter::all: return QStringLiteral("All Categories");
    case CleanCategoryFilter::browserOffice: return QStringLiteral("Browsers & Workspace");
    case CleanCategoryFilter::aiAndDev: return QStringLiteral("AI & Developer Caches");
    case CleanCategoryFilter::sandboxContainers: return QStringLiteral("App Media Containers");
    case CleanCategoryFilter::systemTemp: return QStringLiteral("System & App Caches");
    }
    return QString();
}

std::optional<CleanCategoryFilter> cleanCategoryFilterFromRawValue(const QString& text) {
    for (CleanCategoryFilter filter : allCleanCategoryFilters()) {
        if (rawValue(filter) == text) return filter;
    }
    return std::nullopt;
}

QString symbolName(CleanCategoryFilter filter) {
    switch (filter) {
    case CleanCategoryFilter::all: return QStringLiteral("square.grid.2x2.fill");
    case CleanCategoryFilter::browserOffice: return QStringLiteral("globe");
    case CleanCategoryFilter::aiAndDev: return QStringLiteral("hammer.fill");
    case CleanCategoryFilter::sandboxContainers: return QStringLiteral("shippingbox.and.arrow.backward.fill");
    case CleanCategoryFilter::systemTemp: return QStringLiteral("internaldrive.fill");
    }
    return QString();
}

QList<CleanCategoryFilter> allCleanCategoryFilters() {
    return {CleanCategoryFilter::all, CleanCategoryFilter::browserOffice, CleanCategoryFilter::aiAndDev,
            CleanCategoryFilter::sandboxContainers, CleanCategoryFilter::systemTemp};
}

size_t qHash(CleanCategoryFilter filter, size_t seed) noexcept { return ::qHash(static_cast<int>(filter), seed); }
