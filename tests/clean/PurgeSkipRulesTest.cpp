#include <gtest/gtest.h>

#include "clean/purge/PurgeSkipRules.h"
#include "platform/RealHome.h"

namespace {

using Reason = PurgeSkipRules::Reason;

PurgeSkipRules::Context context() {
    PurgeSkipRules::Context c;
    c.trashDir = QStringLiteral("/h/u/.local/share/Trash");
    c.homeFolders = {QStringLiteral("/h/u"), RealHome::path()};
    c.lockedOriginalPaths = {QStringLiteral("/h/u/Docs/kept.txt"), QStringLiteral("/h/u/Pics/a.jpg")};
    c.running.appNamesLower = {QStringLiteral("xcode")};
    return c;
}

QUrl at(const QString& path) { return QUrl::fromLocalFile(path); }

}  // namespace

TEST(PurgeSkipRules, EachRuleKeepsItsItemsOut) {
    const struct {
        QString path;
        std::optional<Reason> reason;
    } cases[] = {
        {"/", Reason::protectedFolder},
        {"/h", Reason::protectedFolder},
        {"/h/u", Reason::protectedFolder},
        {"/h/u/", Reason::protectedFolder},
        {"/h/u/.local", Reason::protectedFolder},
        {"/h/u/.local/share", Reason::protectedFolder},
        {"/h/u/.local/share/Trash", Reason::protectedFolder},
        {RealHome::path(), Reason::protectedFolder},
        {"/h/u/.local/share/Trash/files/old.txt", Reason::insideTrash},
        {"/h/u/.local/share/Trash/info", Reason::insideTrash},
        {"/h/u/Docs/../.local/share/Trash/files/x", Reason::insideTrash},
        {"/h/u/Docs/kept.txt", Reason::keptOriginal},
        {"/h/u/Pics/./a.jpg", Reason::keptOriginal},
        {"/h/u/Docs", Reason::holdsKeptOriginal},
        {"/h/u/Pics/", Reason::holdsKeptOriginal},
        {"/h/u/Docs/../Pics", Reason::holdsKeptOriginal},
        {"/h/u/Doc", std::nullopt},
        {"/h/u/Docs/kept", std::nullopt},
        {"/h/u/Library/Containers/com.docker.docker/Data/vms/0/Docker.raw", Reason::dockerImage},
        {"/h/u/VMs/Docker.raw", Reason::dockerImage},
        {"/h/u/Library/Containers/com.docker.docker", Reason::dockerData},
        {"/h/u/Library/Group Containers/group.com.docker.docker", std::nullopt},
        {"/h/u/Library/Developer/Xcode/DerivedData", Reason::busyApplication},
        {"/h/u2", std::nullopt},
        {"/h/u/.local/share/Trash2", std::nullopt},
        {"/h/u/Docs/other.txt", std::nullopt},
        {"/h/u/Library/Caches/com.example", std::nullopt},
    };
    const auto c = context();
    for (const auto& test : cases) {
        QString owner;
        EXPECT_EQ(PurgeSkipRules::skipReason(at(test.path), c, &owner), test.reason) << test.path.toStdString();
        if (test.reason == Reason::busyApplication) {
            EXPECT_EQ(owner, QStringLiteral("Xcode"));
        }
    }
}

TEST(PurgeSkipRules, ALocationThatIsNoLocalFileIsNeverTouched) {
    EXPECT_EQ(PurgeSkipRules::skipReason(QUrl(QStringLiteral("https://example.com/h/u/x")), context()),
              Reason::protectedFolder);
    EXPECT_EQ(PurgeSkipRules::skipReason(QUrl(), context()), Reason::protectedFolder);
}

TEST(PurgeSkipRules, AFolderWhoseKeptCopyHasMovedAwayIsNoLongerHeldBack) {
    auto c = context();
    c.exists = [](const QString& path) { return path != QStringLiteral("/h/u/Docs/kept.txt"); };
    EXPECT_EQ(PurgeSkipRules::skipReason(at("/h/u/Docs"), c), std::nullopt);
    EXPECT_EQ(PurgeSkipRules::skipReason(at("/h/u/Pics"), c), Reason::holdsKeptOriginal);
}
