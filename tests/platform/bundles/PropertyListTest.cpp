#include <gtest/gtest.h>

#include <QDateTime>
#include <QVariantList>
#include <plist/plist.h>

#include "HomeFixture.h"
#include "PlistBytes.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/PropertyList.h"

namespace {

// A launch-agent-like dictionary built with libplist, so the binary form can be written too.
plist_t sampleDictionary() {
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "Label", plist_new_string("com.example.agent"));
    plist_t args = plist_new_array();
    plist_array_append_item(args, plist_new_string("/opt/tool/bin/agent"));
    plist_array_append_item(args, plist_new_string("--flag"));
    plist_dict_set_item(dict, "ProgramArguments", args);
    plist_dict_set_item(dict, "RunAtLoad", plist_new_bool(1));
    plist_dict_set_item(dict, "Interval", plist_new_uint(3600));
    plist_dict_set_item(dict, "Ratio", plist_new_real(0.5));
    plist_dict_set_item(dict, "Blob", plist_new_data("ab\0c", 4));
    plist_t nested = plist_new_dict();
    plist_dict_set_item(nested, "Name", plist_new_string("Café 文件"));
    plist_dict_set_item(dict, "Nested", nested);
    return dict;
}

}  // namespace

TEST(PropertyList, ReadsXmlAndBinaryFormsAlike) {
    HomeFixture home;
    plist_t dict = sampleDictionary();
    for (const bool binary : {false, true}) {
        SCOPED_TRACE(binary ? "binary" : "xml");
        const QString path = home.writeFile(QStringLiteral("agent.plist"), encodedPlist(dict, binary));
        const auto read = PropertyList::readDictionary(path);
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(PropertyList::stringValue(*read, QStringLiteral("Label")), QStringLiteral("com.example.agent"));
        EXPECT_EQ(read->value(QStringLiteral("ProgramArguments")).toList(),
                  (QVariantList{QStringLiteral("/opt/tool/bin/agent"), QStringLiteral("--flag")}));
        EXPECT_EQ(read->value(QStringLiteral("RunAtLoad")), QVariant(true));
        EXPECT_EQ(read->value(QStringLiteral("Interval")).toLongLong(), 3600);
        EXPECT_DOUBLE_EQ(read->value(QStringLiteral("Ratio")).toDouble(), 0.5);
        EXPECT_EQ(read->value(QStringLiteral("Blob")).toByteArray(), QByteArray("ab\0c", 4));
        EXPECT_EQ(read->value(QStringLiteral("Nested")).toMap().value(QStringLiteral("Name")).toString(),
                  QStringLiteral("Café 文件"));
        // A key holding something other than text is not a string value.
        EXPECT_FALSE(PropertyList::stringValue(*read, QStringLiteral("ProgramArguments")).has_value());
        EXPECT_FALSE(PropertyList::stringValue(*read, QStringLiteral("Missing")).has_value());
    }
    plist_free(dict);
}

TEST(PropertyList, AnythingButADictionaryFileIsNone) {
    HomeFixture home;
    plist_t array = plist_new_array();
    plist_array_append_item(array, plist_new_string("x"));
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"empty", QByteArray()},
        {"garbage", QByteArray("not a property list at all")},
        {"truncated xml", QByteArray("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>A</key>")},
        {"array root", encodedPlist(array, false)},
        {"truncated binary", encodedPlist(array, true).left(12)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.writeFile(QStringLiteral("bad.plist"), c.content);
        EXPECT_FALSE(PropertyList::readDictionary(path).has_value());
    }
    EXPECT_FALSE(PropertyList::readDictionary(home.path(QStringLiteral("absent.plist"))).has_value());
    EXPECT_FALSE(PropertyList::readDictionary(home.mkdir(QStringLiteral("a-folder"))).has_value());
    plist_free(array);
}

TEST(BundleInfo, ReadsTheInformationOfABundle) {
    HomeFixture home;
    const QString app = home.makeAppBundle(QStringLiteral("Applications/Tool.app"), QStringLiteral("com.Example.Tool"),
                                           QStringLiteral("Tool"), 100,
                                           {{QStringLiteral("CFBundleShortVersionString"), QStringLiteral("2.1")}});
    EXPECT_EQ(BundleInfo::bundleIdentifier(app), QStringLiteral("com.Example.Tool"));
    EXPECT_EQ(BundleInfo::bundleName(app), QStringLiteral("Tool"));
    EXPECT_EQ(BundleInfo::infoString(app, QStringLiteral("CFBundleShortVersionString")), QStringLiteral("2.1"));
    EXPECT_EQ(BundleInfo::infoPlistPath(app), app + QStringLiteral("/Contents/Info.plist"));

    // The display name wins over the short name.
    const QString shown = home.makeAppBundle(QStringLiteral("Applications/Shown.app"), QStringLiteral("x.shown"),
                                             QStringLiteral("Short"), 100,
                                             {{QStringLiteral("CFBundleDisplayName"), QStringLiteral("Long Name")}});
    EXPECT_EQ(BundleInfo::bundleName(shown), QStringLiteral("Long Name"));
}

TEST(BundleInfo, FlatBundleBinaryPlistAndMissingValues) {
    HomeFixture home;
    // A flat bundle keeps Info.plist at its top; binary form.
    plist_t dict = plist_new_dict();
    plist_dict_set_item(dict, "CFBundleIdentifier", plist_new_string("org.flat.bundle"));
    plist_dict_set_item(dict, "CFBundleName", plist_new_string(""));
    home.writeFile(QStringLiteral("Flat.app/Info.plist"), encodedPlist(dict, true));
    plist_free(dict);
    const QString flat = home.path(QStringLiteral("Flat.app"));
    EXPECT_EQ(BundleInfo::bundleIdentifier(flat), QStringLiteral("org.flat.bundle"));
    EXPECT_FALSE(BundleInfo::bundleName(flat).has_value());  // empty counts as absent

    const QString noId = home.makeAppBundle(QStringLiteral("Applications/NoId.app"), QString(), QStringLiteral("NoId"));
    EXPECT_FALSE(BundleInfo::bundleIdentifier(noId).has_value());
    EXPECT_FALSE(BundleInfo::bundleIdentifier(home.mkdir(QStringLiteral("Applications/Empty.app"))).has_value());
    EXPECT_FALSE(BundleInfo::bundleIdentifier(home.path(QStringLiteral("Applications/Gone.app"))).has_value());
}
