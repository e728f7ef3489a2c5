/*
 * Checks where the preview window is placed for a given main window and screen area. One table
 * runs through previewWindowGeometry, and the printer below makes a failing rectangle readable.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "workspaces/preview/PreviewPlacement.h"

void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.x() << "," << rect.y() << " " << rect.width() << "x" << rect.height();
}

// The preview window opens over the main window, centred on it, and always whole on the screen.
TEST(PreviewPlacement, CentredOverTheMainWindowAndKeptOnTheScreen) {
    // The first case centres at x = 100 + (1400 - 760) / 2 = 420 and y = 60 + (880 - 560) / 2 =
    // 220. In the second, x = 1320 is pulled back to 1600 - 760 = 840.
    const QSize preview(760, 560);
    const struct {
        const char* what;
        QRect mainWindow;
        // Empty when no screen is known; the centred place is then left unclamped.
        QRect available;
        QRect placed;
    } cases[] = {
        {"main window inside the screen", {100, 60, 1400, 880}, {0, 0, 1600, 1000}, {420, 220, 760, 560}},
        {"main window over the right and bottom edges", {1200, 500, 1000, 700}, {0, 0, 1600, 1000}, {840, 440, 760, 560}},
        {"main window over the left and top edges", {-500, -300, 800, 600}, {0, 0, 1600, 1000}, {0, 0, 760, 560}},
        {"second screen below a panel", {2000, 100, 1000, 800}, {1920, 32, 1280, 992}, {2120, 220, 760, 560}},
        {"main window on the second screen's edge", {1800, 0, 600, 400}, {1920, 32, 1280, 992}, {1920, 32, 760, 560}},
        {"screen smaller than the preview", {0, 0, 640, 480}, {0, 0, 640, 480}, {0, 0, 640, 480}},
        {"no screen known", {100, 100, 1000, 700}, {}, {220, 170, 760, 560}},
    };
    for (const auto& c : cases) EXPECT_EQ(previewWindowGeometry(preview, c.mainWindow, c.available), c.placed) << c.what;
}
