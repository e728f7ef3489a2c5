// Names cut to their room keep what tells them from their neighbours: the profile in brackets and the
// last folder in parentheses, the words the names share going first.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QSet>

#include "QStringPrinting.h"
#include "appearance/AppFonts.h"
#include "core/text/DiskFormat.h"
#include "workspaces/apps/AppSlimmingModel.h"
#include "workspaces/shared/NameElision.h"

namespace {

QFont nameFont(AppLanguage language = AppLanguage::en) { return AppFonts::font(12, QFont::Bold, language); }

qreal advance(const QString& text, const QFont& font) { return QFontMetricsF(font).horizontalAdvance(text); }

}  // namespace

TEST(NameElision, TheSharedWordsGoFirstThenTheStartThenTheTellingParts) {
    const QFont font = nameFont();
    const QString chromium = QStringLiteral("Chromium [Default] Cache (Code Cache)");
    struct Case {
        const char* name;
        QString text;
        qreal width;
        // What the cut text must still hold whole, and how it must end.
        QStringList kept;
        QString ends;
        QString exactly;  // when the cut is known to the character
    };
    const Case cases[] = {
        {"room for the whole name", chromium, advance(chromium, font), {}, {}, chromium},
        {"the word every row shares becomes an ellipsis", chromium,
         advance(QStringLiteral("Chromium [Default] … (Code Cache)"), font), {}, {},
         QStringLiteral("Chromium [Default] … (Code Cache)")},
        {"then the browser's name is cut at its end", chromium,
         advance(QStringLiteral("Chromium [Default] … (Code Cache)"), font) - 12,
         {QStringLiteral("[Default]"), QStringLiteral("(Code Cache)")}, QStringLiteral("(Code Cache)"), {}},
        {"a Flatpak's label loses its end, not its profile", QStringLiteral("Chromium (Flatpak) [Profile 12] Cache (Cache)"),
         advance(QStringLiteral("Chromium (Flatpak) [Profile 12] Cache (Cache)"), font) - 60,
         {QStringLiteral("[Profile 12]"), QStringLiteral("(Cache)")}, QStringLiteral("(Cache)"), {}},
        {"a long profile is cut inside its brackets", QStringLiteral("Firefox [x7k2m9qp.default-release] Cache (cache2)"),
         160, {QStringLiteral("[x"), QStringLiteral("e]"), QStringLiteral("(cache2)")}, QStringLiteral("(cache2)"), {}},
        {"without a profile the folder stays", QStringLiteral("Chromium Shader Cache (GraphiteDawnCache)"),
         advance(QStringLiteral("(GraphiteDawnCache)"), font) + 50, {QStringLiteral("(GraphiteDawnCache)")}, {}, {}},
        {"in Chinese the profile stays", QStringLiteral("Chromium 账号 [Default] 缓存 (Cache)"),
         advance(QStringLiteral("Chrom… [Default] … (Cache)"), font), {QStringLiteral("[Default]"), QStringLiteral("(Cache)")},
         {}, {}},
        {"a name with neither part is cut in its middle", QStringLiteral("node_modules of a long project name"), 120, {}, {},
         QFontMetricsF(font).elidedText(QStringLiteral("node_modules of a long project name"), Qt::ElideMiddle, 120)},
    };
    for (const Case& c : cases) {
        const QString shown = elideKeepingTellingParts(c.text, font, c.width);
        const std::string seen = shown.toStdString();
        EXPECT_LE(advance(shown, font), c.width) << c.name << ": " << seen;
        if (!c.exactly.isEmpty()) {
            EXPECT_EQ(shown, c.exactly) << c.name;
        }
        for (const QString& part : c.kept) {
            EXPECT_TRUE(shown.contains(part)) << c.name << ": " << seen << " lost " << part.toStdString();
        }
        if (!c.ends.isEmpty()) {
            EXPECT_TRUE(shown.endsWith(c.ends)) << c.name << ": " << seen;
        }
        if (shown != c.text) {
            EXPECT_TRUE(shown.contains(QStringLiteral("…"))) << c.name << ": " << seen;
        }
    }
}

// The rows of one card, each cut to a row's room, in every width down to very little, never read alike
// while their telling parts fit.
TEST(NameElision, TheRowsOfOneCardNeverReadAlike) {
    const QStringList names = {QStringLiteral("Chromium [Default] Cache (Cache)"),
                               QStringLiteral("Chromium [Default] Cache (Code Cache)"),
                               QStringLiteral("Chromium [Default] Cache (GPUCache)"),
                               QStringLiteral("Chromium [Profile 1] Cache (Cache)"),
                               QStringLiteral("Chromium [Profile 1] Cache (Code Cache)"),
                               QStringLiteral("Chromium [Profile 1] Service Worker Cache Storage (GPUCache)")};
    for (const AppLanguage language : {AppLanguage::en, AppLanguage::ja}) {
        const QFont font = nameFont(language);
        const qreal least = advance(QStringLiteral("… [Profile 1] … (Code Cache)"), font);
        for (qreal width = least; width < 400; width += 7) {
            QSet<QString> shown;
            for (const QString& name : names) shown.insert(elideKeepingTellingParts(name, font, width));
            EXPECT_EQ(shown.size(), names.size())
                << "at " << width << ": " << QStringList(shown.begin(), shown.end()).join(" | ").toStdString();
        }
    }
}

TEST(NameElision, NothingIsWiderThanItsRoom) {
    const QFont font = nameFont();
    for (const QString& name : {QStringLiteral("Chromium [Default] Cache (Cache)"), QStringLiteral("[x]"), QStringLiteral("(y)"),
                                QStringLiteral("a [b"), QStringLiteral("c] (d"), QStringLiteral("))"), QString()}) {
        for (const qreal width : {0.0, 5.0, 20.0, 60.0}) {
            const QString shown = elideKeepingTellingParts(name, font, width);
            if (advance(name, font) <= width) {
                EXPECT_EQ(shown, name);
            } else {
                // Only an ellipsis may stand in a room too small for one.
                EXPECT_TRUE(advance(shown, font) <= width || shown == QStringLiteral("…"))
                    << name.toStdString() << " at " << width << ": " << shown.toStdString();
            }
        }
    }
}

// An application row's detail line gives way to its room with its words: every size in it stays whole,
// in every language, at any width that holds the sizes themselves.
TEST(NameElision, ALineOfSizesLosesWordsNeverAFigure) {
    InstalledAppItem app;
    app.name = QStringLiteral("Chromium");
    app.appSizeBytes = 250'000'000;
    app.orphanSizeBytes = 2'700'000;
    app.cardOfferedPlaces << CardOfferedPlace{QUrl::fromLocalFile(QStringLiteral("/home/u/.cache/chromium")), 32'600'000,
                                              QStringLiteral("浏览器多账号静态缓存瘦身")};
    const QStringList figures = {DiskFormat::bytes(app.appSizeBytes), DiskFormat::bytes(app.orphanSizeBytes),
                                 DiskFormat::bytes(32'600'000)};
    for (const AppLanguage language : allAppLanguages()) {
        const QFont font = AppFonts::font(11, QFont::Normal, language);
        const QString line = appDetailLine(app, language);
        const qreal whole = advance(line, font);
        for (const qreal share : {1.0, 0.85, 0.7, 0.55}) {
            const qreal width = whole * share;
            const QString shown = elideKeepingFigures(line, font, width);
            const std::string where = rawValue(language).toStdString() + " at " + std::to_string(share);
            EXPECT_LE(advance(shown, font), width + 0.5) << where << ": " << shown.toStdString();
            for (const QString& figure : figures) {
                EXPECT_TRUE(shown.contains(figure)) << where << ": " << shown.toStdString() << " lacks " << figure.toStdString();
            }
            EXPECT_EQ(shown == line, share == 1.0) << where << ": " << shown.toStdString();
        }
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
