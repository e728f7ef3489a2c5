#include <gtest/gtest.h>

#include "platform/names/CommandOperandNames.h"

namespace {

QString withByte(const char* before, char byte, const char* after) {
    return QString::fromUtf8(before) + QChar(byte) + QString::fromUtf8(after);
}

}  // namespace

// What a desktop entry or a unit file in the home may call itself, and whether that name may be handed
// to Flatpak or systemctl. Anything that could read as an option, hold a second operand or a path, or
// that the program itself would refuse is out.
TEST(CommandOperandNames, FlatpakApplicationIds) {
    const struct {
        QString id;
        bool accepted;
    } cases[] = {
        {"org.gnome.Weather", true},
        {"com.github.tchx84.Flatseal", true},
        {"io.github.some_one.App_2", true},
        {"org.example.App-Beta", true},  // a dash in the last element only
        {"_x.y.z", true},
        {"org.example", false},          // two elements
        {"--all", false},
        {"--delete-data", false},
        {"-y", false},
        {"--installation=x", false},
        {"-org.example.App", false},
        {"org.-example.App", false},
        {"org.example.-App", false},
        {"org.ex-ample.App", false},
        {"org.1example.App", false},
        {"org.example.9App", false},
        {"org..App", false},
        {".org.example.App", false},
        {"org.example.App.", false},
        {"org.example.App --all", false},
        {"org.example.App\n--all", false},
        {withByte("org.example.App", '\0', "--all"), false},
        {"org.example/../App.x", false},
        {"org.exämple.App", false},
        {"", false},
        {"a.b." + QString(251, u'c'), true},  // 255 characters
        {"a.b." + QString(252, u'c'), false},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandOperandNames::isFlatpakAppId(c.id), c.accepted) << c.id.toStdString();
}

TEST(CommandOperandNames, UnitNames) {
    const struct {
        QString name;
        bool accepted;
    } cases[] = {
        {"sync.service", true},
        {"backup.timer", true},
        {"getty@tty1.service", true},
        {"template@.service", true},
        {"dbus.socket", true},
        {"home-x2dme.mount", true},
        {"a:b_c\\x2d.path", true},
        {"--global.service", false},
        {"--root=.service", false},
        {"-H.service", false},
        {"-.mount", false},  // systemd's root mount; never a user's unit, and it reads as an option
        {".service", false},
        {"@x.service", false},
        {"a@b@c.service", false},
        {"sync", false},
        {"sync.exe", false},
        {"sync.service ", false},
        {"two words.service", false},
        {"a\nb.service", false},
        {withByte("a", '\0', "b.service"), false},
        {"a/b.service", false},
        {"naïve.service", false},
        {"", false},
        {QString(247, u'a') + ".service", true},  // 255 characters
        {QString(248, u'a') + ".service", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CommandOperandNames::isUnitName(c.name), c.accepted) << c.name.toStdString();
}
