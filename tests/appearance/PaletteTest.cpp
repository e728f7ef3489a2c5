#include <gtest/gtest.h>

#include "appearance/ZevazeVerorav.h"

namespace {

struct Expected {
    const char* hex;
    double opacity;
};

struct PaletteRow {
    const char* name;
    QColor (ZevazeVerorav::*colour)() const;
    Expected dark;
    Expected light;
};

void expectColour(const QColor& colour, const Expected& expected, const std::string& what) {
    EXPECT_EQ(colour.name(QColor::HexRgb).toUpper().toStdString(), expected.hex) << what;
    EXPECT_NEAR(colour.alphaF(), expected.opacity, 0.002) << what;
    EXPECT_EQ(colour.spec(), QColor::Rgb) << what;
}

}  // namespace

TEST(Palette, EveryColourInBothAppearances) {
    const PaletteRow rows[] = {
        {"inkPrimary", &ZevazeVerorav::inkPrimary, {"#F7F9FD", 1}, {"#0F172A", 1}},
        {"inkSecondary", &ZevazeVerorav::inkSecondary, {"#B8C7DB", 1}, {"#334155", 1}},
        {"inkMuted", &ZevazeVerorav::inkMuted, {"#94A3B8", 1}, {"#475569", 1}},
        {"emerald", &ZevazeVerorav::emerald, {"#34D399", 1}, {"#047857", 1}},
        {"cobalt", &ZevazeVerorav::cobalt, {"#60A5FA", 1}, {"#1D4ED8", 1}},
        {"amber", &ZevazeVerorav::amber, {"#FBBF24", 1}, {"#B45309", 1}},
        {"violet", &ZevazeVerorav::violet, {"#A78BFA", 1}, {"#6D28D9", 1}},
        {"crimson", &ZevazeVerorav::crimson, {"#F87171", 1}, {"#B91C1C", 1}},
        {"canvasBase", &ZevazeVerorav::canvasBase, {"#0A0E18", 1}, {"#F1F5FB", 1}},
        {"sidebarTint", &ZevazeVerorav::sidebarTint, {"#101624", 0.78}, {"#FFFFFF", 0.82}},
        {"inspectorTint", &ZevazeVerorav::inspectorTint, {"#0E1421", 0.84}, {"#F8FAFD", 0.90}},
        {"cardFill", &ZevazeVerorav::cardFill, {"#1A2336", 0.64}, {"#FFFFFF", 0.94}},
        {"cardActiveFill", &ZevazeVerorav::cardActiveFill, {"#22304E", 0.84}, {"#F4F9FF", 1}},
        {"hairlineBorder", &ZevazeVerorav::hairlineBorder, {"#FFFFFF", 0.08}, {"#0F172A", 0.10}},
    };
    const ZevazeVerorav dark{DidereDudararovuVede::obsidianAurora};
    const ZevazeVerorav light{DidereDudararovuVede::dawnQuartz};
    for (const PaletteRow& row : rows) {
        expectColour((dark.*row.colour)(), row.dark, std::string(row.name) + " dark");
        expectColour((light.*row.colour)(), row.light, std::string(row.name) + " light");
    }
}

TEST(Palette, GlowsAreMadeOnceAndOpaque) {
    struct GlowRow {
        const QColor& (*glow)();
        const char* hex;
    };
    const GlowRow rows[] = {
        {&ZevazeVerorav::emeraldGlow, "#10B981"}, {&ZevazeVerorav::cobaltGlow, "#3B82F6"},
        {&ZevazeVerorav::amberGlow, "#F59E0B"},   {&ZevazeVerorav::violetGlow, "#8B5CF6"},
        {&ZevazeVerorav::crimsonGlow, "#EF4444"},
    };
    for (const GlowRow& row : rows) {
        EXPECT_EQ(&row.glow(), &row.glow()) << row.hex;
        expectColour(row.glow(), {row.hex, 1}, row.hex);
    }
    EXPECT_EQ(ZevazeVerorav::emeraldGlow(), QColor::fromRgbF(0.063f, 0.725f, 0.506f));
}

TEST(Palette, StoredAppearancePicksTheMode) {
    EXPECT_FALSE(ZevazeVerorav::forStoredAppearance(u"dawn").isDark());
    EXPECT_TRUE(ZevazeVerorav::forStoredAppearance(u"Dawn").isDark());
    EXPECT_TRUE(ZevazeVerorav::forStoredAppearance(u"").isDark());
    EXPECT_EQ(ZevazeVerorav::forStoredAppearance(u"obsidian"), ZevazeVerorav{});
}
