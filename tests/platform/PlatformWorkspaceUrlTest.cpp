#include <gtest/gtest.h>

#include "platform/workspace/PlatformWorkspace.h"

// Reveal and open hand the desktop a file URL. Whatever an item is called, what the file manager or the
// opener receives starts with "file:///" and means that item, so no name can pass as an option.
TEST(PlatformWorkspaceUrl, EveryNameIsALocationAndNeverAnOption) {
    const QString names[] = {"--all", "-y", "--delete-data", "--installation=x", "-H.service", "a b",
                             "a\nb", "%2e%2e", "?x#y", "雪 ファイル", "--", "-"};
    for (const QString& name : names) {
        const QString path = "/home/al/" + name;
        const QUrl url = PlatformWorkspace::locationUrl(path);
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(url.toString(QUrl::FullyEncoded).startsWith("file:///home/al/"));
        EXPECT_EQ(url.toLocalFile(), path);
    }
    for (const QString& refused : {QString("--all"), QString("relative/x"), QString(), QString("/home/al/a") + QChar(0) + "b"}) {
        EXPECT_TRUE(PlatformWorkspace::locationUrl(refused).isEmpty()) << refused.toStdString();
    }
}
