/*
 * Checks the notes shown when an XDG variable is refused and its default folder is used instead.
 * The first test feeds cards with chosen paths and a list of refusals to lines(), which must pick
 * the refusals that concern the card. The second checks how line() words a single refusal in four
 * languages.
 */
#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "workspaces/inspector/XdgFallbackNote.h"

namespace {

using Folder = XdgHomes::Folder;
using Refusal = XdgHomes::Refusal;

// Each path becomes one sub-item with a local file URL; an empty list gives a card without
// locations.
SafeCacheRuleCard cardAt(const QStringList& paths) {
    SafeCacheRuleCard card;
    card.id = QStringLiteral("card-x");
    for (const QString& path : paths) {
        card.subItems << CacheSubItem(QStringLiteral("x"), {}, QUrl::fromLocalFile(path), 10, {}, {}, {}, {}, true, false);
    }
    return card;
}

}  // namespace

TEST(XdgFallbackNote, OneLinePerRefusedVariableWhoseDefaultTheCardLookedIn) {
    XdgHomes homes = XdgHomes::defaultsFor(QStringLiteral("/home/al"));
    // This order decides the order of the notes: in the second case the card lists .config before
    // .cache, yet the cache line is expected first.
    homes.refused = {{Folder::cache, Refusal::outsideHome}, {Folder::config, Refusal::notRealFolder},
                     {Folder::data, Refusal::overlaps}};
    // Two cache paths, .cache/a and .cache/b, must give one line, and .cachex must give none,
    // since sharing the leading text of .cache does not put it inside that folder.
    const struct {
        const char* what;
        QStringList paths;
        QStringList lines;
    } cases[] = {
        {"in the cache home", {"/home/al/.cache/app"},
         {"XDG_CACHE_HOME points outside your home; ~/.cache is used instead"}},
        {"in two of them, each once",
         {"/home/al/.config/App/Cache", "/home/al/.cache/a", "/home/al/.cache/b", "/home/al/.local/share/pnpm"},
         {"XDG_CACHE_HOME points outside your home; ~/.cache is used instead",
          "XDG_CONFIG_HOME is not a real folder (missing or a link); ~/.config is used instead",
          "XDG_DATA_HOME overlaps a user folder, the Trash or another XDG folder; ~/.local/share is used instead"}},
        {"elsewhere in the home", {"/home/al/Library/Caches/app", "/home/al/.cachex/app"}, {}},
        {"no location", {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XdgFallbackNote::lines(cardAt(c.paths), homes, AppLanguage::en), c.lines) << c.what;
    }
    // The same path gave a line in the first case, so the refusal, not the location alone,
    // triggers the note.
    homes.refused.clear();
    EXPECT_TRUE(XdgFallbackNote::lines(cardAt({"/home/al/.cache/app"}), homes, AppLanguage::en).isEmpty());
}

TEST(XdgFallbackNote, EveryLineInFourLanguages) {
    const XdgHomes::Refused cache{Folder::cache, Refusal::outsideHome};
    EXPECT_EQ(XdgFallbackNote::line(cache, AppLanguage::zhHans), "XDG_CACHE_HOME 指向主文件夹之外；已改用 ~/.cache");
    EXPECT_EQ(XdgFallbackNote::line(cache, AppLanguage::zhHant), "XDG_CACHE_HOME 指向個人資料夾之外；已改用 ~/.cache");
    EXPECT_EQ(XdgFallbackNote::line(cache, AppLanguage::ja),
              "XDG_CACHE_HOME がホームフォルダの外を指しているため、代わりに ~/.cache を使用しています");
    for (const Refusal why :
         {Refusal::outsideHome, Refusal::notRealFolder, Refusal::overlaps, Refusal::userDirsUnreadable,
          Refusal::userDirsUnclear}) {
        // Starts empty for each reason, so it catches a translation copied between languages, not
        // two reasons worded alike.
        QStringList seen;
        for (const AppLanguage language : {AppLanguage::en, AppLanguage::zhHans, AppLanguage::zhHant, AppLanguage::ja}) {
            const QString text = XdgFallbackNote::line({Folder::state, why}, language);
            EXPECT_TRUE(text.contains("XDG_STATE_HOME") && text.contains("~/.local/state")) << text.toStdString();
            EXPECT_FALSE(seen.contains(text)) << "one language copies another: " << text.toStdString();
            seen << text;
        }
    }
}
