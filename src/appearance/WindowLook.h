#pragma once

#include "appearance/Palette.h"
#include "language/AppLanguage.h"

// What a window's views take their words and colours from: the window's language and whether it shows
// the light look. The window's models and hosts answer both; the palette follows from the look here,
// and nowhere else.
class WindowLook {
public:
    virtual ~WindowLook() = default;

    virtual AppLanguage language() const = 0;
    virtual bool isDawn() const = 0;
    Palette palette() const;
};
