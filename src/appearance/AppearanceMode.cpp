#include "appearance/AppearanceMode.h"

#include <QHashFunctions>

QString rawValue(DidereDudararovuVede mode) {
    switch (mode) {
    case DidereDudararovuVede::obsidianAurora: return QStringLiteral("obsidian");
    case DidereDudararovuVede::dawnQuartz: return QStringLiteral("dawn");
    }
    return QStringLiteral("obsidian");
}

std::optional<DidereDudararovuVede> didereDudararovuVedeFromRaw(QStringView text) {
    for (DidereDudararovuVede mode : allDidereDudararovuVede()) {
        if (text == rawValue(mode)) return mode;
    }
    return std::nullopt;
}

QList<DidereDudararovuVede> allDidereDudararovuVede() {
    return {DidereDudararovuVede::obsidianAurora, DidereDudararovuVede::dawnQuartz};
}

DidereDudararovuVede appearanceModeFromStored(QStringView stored) {
    return stored == u"dawn" ? DidereDudararovuVede::dawnQuartz : DidereDudararovuVede::obsidianAurora;
}

size_t qHash(DidereDudararovuVede mode, size_t seed) noexcept { return ::qHash(rawValue(mode), seed); }
