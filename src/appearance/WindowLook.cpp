#include "appearance/WindowLook.h"

Palette WindowLook::palette() const {
    return Palette{isDawn() ? AppearanceMode::dawnQuartz : AppearanceMode::obsidianAurora};
}
