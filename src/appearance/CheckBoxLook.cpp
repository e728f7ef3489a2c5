#include "appearance/CheckBoxLook.h"

#include <algorithm>

namespace CheckBoxLook {

// Slate grey: about 4.8:1 on white, so the box reads on a white card and on the light canvas alike.
QColor lightBorder() { return QColor(0x6B, 0x72, 0x80); }

QPalette colours(const Palette& palette, QPalette base) {
    if (palette.isDark()) return base;
    // The style draws the box's border from the window colour, a shade darker (by 1.4, then lighter by
    // 1.1): the window colour that gives the border wanted is that border lighter by the same steps.
    const QColor border = lightBorder();
    const QColor window = QColor::fromHsvF(border.hsvHueF(), border.hsvSaturationF(),
                                           std::min(1.0f, border.valueF() * 1.4f / 1.1f));
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        base.setColor(group, QPalette::Window, window);
    }
    return base;
}

}  // namespace CheckBoxLook
