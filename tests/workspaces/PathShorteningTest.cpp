#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetricsF>

#include "QStringPrinting.h"
#include "appearance/AppFonts.h"
#include "workspaces/shared/NameElision.h"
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

// A name that does not fit on one line wraps between words to a second one; only a name too long for two
// is cut, on its second line, keeping its profile and last folder.
TEST(NameElision, ANameWrapsToASecondLineBeforeItLosesAWord) {
    const QFont font = AppFonts::font(12, QFont::Bold, AppLanguage::en);
    const QFontMetricsF metrics(font);
    const QString name = QStringLiteral("Firefox [x652rug.default-esr] Cache (cache2)");
    const qreal whole = metrics.horizontalAdvance(name);

    EXPECT_EQ(wrappedName(name, font, whole + 1, 2), QStringList{name});
    const QStringList two = wrappedName(name, font, whole * 0.7, 2);
    ASSERT_EQ(two.size(), 2);
    EXPECT_EQ(two.join(u' '), name);
    EXPECT_TRUE(two.first().startsWith(QStringLiteral("Firefox"))) << two.first().toStdString();
    for (const QString& line : two) EXPECT_LE(metrics.horizontalAdvance(line), whole * 0.7);

    const qreal narrow = metrics.horizontalAdvance(QStringLiteral("[x652rug.default-esr] (cache2)")) + 4;
    const QStringList cut = wrappedName(name + QStringLiteral(" with many more words after it"), font, narrow, 2);
    ASSERT_EQ(cut.size(), 2);
    EXPECT_TRUE(cut.first().startsWith(QStringLiteral("Firefox"))) << cut.first().toStdString();
    for (const QString& line : cut) EXPECT_LE(metrics.horizontalAdvance(line), narrow);

    // The profile and the last folder stay on one line each, never broken inside.
    const QString chromium = QStringLiteral("Chromium [Profile 1] Cache (Code Cache)");
    const QStringList lines = wrappedName(chromium, font, metrics.horizontalAdvance(QStringLiteral("Chromium [Profile 1] Cache (Code")), 2);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Chromium [Profile 1] Cache"), QStringLiteral("(Code Cache)")}));
}
