#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "workspaces/shared/PathShortening.h"

namespace {

// Every character one unit wide: the widths below count characters.
qreal characters(const QString& text) { return qreal(text.size()); }

}  // namespace

// A path that does not fit keeps its application's folder and its last two components (the profile and
// the folder in it) before anything else: rows of two profiles never read alike, nor lose the browser.
TEST(PathShortening, KeepsTheApplicationsFolderAndWhatTellsRowsApart) {
    const struct {
        const char* path;
        qreal width;
        const char* shown;
    } cases[] = {
        {"~/.cache/mozilla/firefox/x652rug.default-esr/cache2", 60, "~/.cache/mozilla/firefox/x652rug.default-esr/cache2"},
        // The folders between the application's and the profile go first.
        {"~/.cache/mozilla/firefox/x652rug.default-esr/cache2", 45, "~/.cache/mozilla/…/x652rug.default-esr/cache2"},
        // Then the home's shared folders before it.
        {"~/.cache/mozilla/firefox/x652rug.default-esr/cache2", 40, "…/mozilla/…/x652rug.default-esr/cache2"},
        // Then the profile in its middle, its two ends kept.
        {"~/.cache/mozilla/firefox/x652rug.default-esr/cache2", 30, "…/mozilla/…/x652r…t-esr/cache2"},
        {"~/.config/chromium/Default/Code Cache", 30, "…/chromium/Default/Code Cache"},
        {"~/.config/chromium/Work/Code Cache", 30, "…/chromium/Work/Code Cache"},
        {"~/.var/app/org.chromium.Chromium/cache/chromium/Profile 12/Cache", 52,
         "~/.var/app/org.chromium.Chromium/…/Profile 12/Cache"},
        {"~/.var/app/org.chromium.Chromium/cache/chromium/Profile 12/Cache", 45, "…/org.chromium.Chromium/…/Profile 12/Cache"},
        // A path with no folder of its own before the last two keeps those two.
        {"~/.cache/thumbnails/large", 20, "~/…/thumbnails/large"},
    };
    for (const auto& c : cases) {
        const QString shown = shortenedPath(QString::fromUtf8(c.path), c.width, characters);
        EXPECT_EQ(shown, QString::fromUtf8(c.shown)) << c.path << " in " << c.width;
        EXPECT_LE(shown.size(), c.width) << c.path;
    }
    // However narrow, never wider than its room.
    EXPECT_LE(shortenedPath(QStringLiteral("~/.cache/chromium/Default/Code Cache"), 12, characters).size(), 12);
}

// On two lines, the first leads to the application's folder, the second holds the profile and the last
// folder; a line is cut only where it must be.
TEST(PathShortening, OnTwoLinesTheBrowserLeadsAndTheProfileFollows) {
    const struct {
        const char* path;
        qreal width;
        QStringList lines;
    } cases[] = {
        {"~/.cache/chromium/Default/Code Cache", 40, {"~/.cache/chromium/Default/Code Cache"}},
        {"~/.cache/chromium/Default/Code Cache", 26, {"~/.cache/chromium/", "Default/Code Cache"}},
        {"~/.cache/chromium/Work/Code Cache", 26, {"~/.cache/chromium/", "Work/Code Cache"}},
        {"~/.cache/mozilla/firefox/x7k2m9qp.default-release/cache2", 26,
         {"~/.cache/mozilla/firefox/", "x7k2m9qp.…t-release/cache2"}},
        {"~/.var/app/org.chromium.Chromium/cache/chromium/Profile 12/Cache", 26,
         {"…/org.chromium.Chromium/", "…/Profile 12/Cache"}},
        {"~/.var/app/org.chromium.Chromium/cache/chromium/Profile 12/Cache", 34,
         {"~/.var/app/org.chromium.Chromium/", "cache/chromium/Profile 12/Cache"}},
    };
    for (const auto& c : cases) {
        const QStringList lines = wrappedPath(QString::fromUtf8(c.path), c.width, characters);
        EXPECT_EQ(lines, c.lines) << c.path << " in " << c.width;
        for (const QString& line : lines) EXPECT_LE(line.size(), c.width) << c.path;
    }
}
