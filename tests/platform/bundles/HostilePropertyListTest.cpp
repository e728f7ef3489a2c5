#include <gtest/gtest.h>

#include <QVariantList>

#include "ChildRun.h"
#include "HomeFixture.h"
#include "PlistBytes.h"
#include "platform/bundles/BundleInfo.h"
#include "platform/bundles/PropertyList.h"
#include "platform/bundles/PropertyListLimits.h"

// Property lists come from folders anyone can write to: no file may crash or hang the reader. Each read
// runs in a child, so a crash or a hang fails the case instead of the whole run.

namespace {

// {"Label": <a UTF-16 string>} with `label` written as given.
QByteArray labelled(const QString& key, const QString& label) {
    BinaryPlistWriter w;
    w.dictionary({{1, 2}});
    w.utf16String(key);
    w.utf16String(label);
    return w.bytes();
}

// A root dictionary holding under "k" `depth` arrays, each holding the next.
QByteArray deepBinaryArrays(int depth) {
    BinaryPlistWriter w;
    w.dictionary({{1, 2}});
    w.asciiString("k");
    for (int i = 0; i < depth; ++i) w.array(i + 1 < depth ? QList<int>{w.next() + 1} : QList<int>{});
    return w.bytes();
}

// A chain of `depth` dictionaries, each holding the next under "k".
QByteArray deepBinaryDictionaries(int depth) {
    BinaryPlistWriter w;
    const int key = 0;
    w.asciiString("k");
    const int top = w.next();
    for (int i = 0; i < depth; ++i) w.dictionary(i + 1 < depth ? QList<std::pair<int, int>>{{key, w.next() + 1}}
                                                               : QList<std::pair<int, int>>{});
    return w.bytes(top);
}

// Arrays each holding the next one twice: a few hundred bytes that would unfold into 2^levels values.
QByteArray doublingArrays(int levels) {
    BinaryPlistWriter w;
    w.dictionary({{1, 2}});
    w.asciiString("k");
    for (int i = 0; i < levels; ++i) w.array({w.next() + 1, w.next() + 1});
    w.asciiString("leaf");
    return w.bytes();
}

QByteArray selfHolding() {
    BinaryPlistWriter w;
    w.dictionary({{1, 0}});
    w.asciiString("again");
    return w.bytes();
}

QByteArray withTopObject(QByteArray bytes, quint8 top) {
    bytes[bytes.size() - 9] = static_cast<char>(top);  // low byte of the top object's reference
    return bytes;
}

bool unreadable(const QString& path) { return !PropertyList::readDictionary(path).has_value(); }

}  // namespace

TEST(PropertyList, HostileFilesAreUnreadableWithoutCrashingOrHanging) {
    HomeFixture home;
    const int tooDeep = 100'000;
    const struct {
        const char* name;
        QByteArray content;
    } cases[] = {
        {"U+0000 in a UTF-16 string", labelled("Label", QStringLiteral("com.example") + QChar(0) + "é")},
        {"U+0000 in a UTF-16 key", labelled(QStringLiteral("La") + QChar(0) + "bélé", "com.example")},
        {"U+0000 in an ASCII string", [] {
             BinaryPlistWriter w;
             w.dictionary({{1, 2}});
             w.asciiString("Label");
             w.asciiString(QByteArray("com.example\0/../x", 17));
             return w.bytes();
         }()},
        {"an unpaired surrogate", labelled("Label", QStringLiteral("x") + QChar(0xD800) + "y")},
        {"a key that is not text", [] {
             BinaryPlistWriter w;
             w.dictionary({{1, 2}});
             w.integer(7);
             w.asciiString("seven");
             return w.bytes();
         }()},
        {"100,000 nested arrays, binary", deepBinaryArrays(tooDeep)},
        {"100,000 nested dictionaries, binary", deepBinaryDictionaries(tooDeep)},
        {"100,000 nested arrays, XML", deepXmlPlist(tooDeep)},
        {"100,000 nested dictionaries, XML",
         xmlPlist(QByteArray("<dict><key>k</key>").repeated(tooDeep) + "<true/>" + QByteArray("</dict>").repeated(tooDeep))},
        {"a dictionary holding itself", selfHolding()},
        {"arrays doubling 40 times", doublingArrays(40)},
        {"a root reference beyond the objects", withTopObject(labelled("Label", "x"), 200)},
        {"a cut-off object table", labelled("Label", "com.example").left(20) + labelled("Label", "x").right(32)},
        {"XML with a NUL character reference", xmlPlist("<dict><key>Label</key><string>a&#0;b</string></dict>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.writeFile(QStringLiteral("hostile.plist"), c.content);
        EXPECT_TRUE(runsToEndInChild([&path] { return unreadable(path); }));
    }
}

TEST(PropertyList, NestingIsReadUpToTheLimitInBothForms) {
    HomeFixture home;
    // The root dictionary is the first container: it may hold kMaxDepth - 1 arrays nested in each other.
    const int deepest = PropertyListLimits::kMaxDepth - 1;
    const struct {
        const char* name;
        QByteArray content;
        bool readable;
    } cases[] = {
        {"binary at the limit", deepBinaryArrays(deepest), true},
        {"binary one past it", deepBinaryArrays(deepest + 1), false},
        {"XML at the limit", deepXmlPlist(deepest), true},
        {"XML one past it", deepXmlPlist(deepest + 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home.writeFile(QStringLiteral("nested.plist"), c.content);
        const auto read = PropertyList::readDictionary(path);
        ASSERT_EQ(read.has_value(), c.readable);
        if (!c.readable) continue;
        int depth = 0;
        for (QVariant v = read->value("k"); v.typeId() == QMetaType::QVariantList; v = v.toList().value(0)) ++depth;
        EXPECT_EQ(depth, deepest);
    }
}

TEST(PropertyList, UnicodeTextAndSharedObjectsReadFromHandWrittenBinary) {
    HomeFixture home;
    BinaryPlistWriter w;
    w.dictionary({{1, 2}, {3, 4}, {5, 4}});
    w.utf16String(QStringLiteral("Nåme"));
    w.utf16String(QStringLiteral("Café 文件 😀"));
    w.asciiString("First");
    w.array({2, 2});  // the same string twice
    w.asciiString("Second");
    const QString path = home.writeFile(QStringLiteral("shared.plist"), w.bytes());
    const auto read = PropertyList::readDictionary(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->value(QStringLiteral("Nåme")).toString(), QStringLiteral("Café 文件 😀"));
    EXPECT_EQ(read->value("First").toList(), read->value("Second").toList());
    EXPECT_EQ(read->value("First").toList().size(), 2);
}

TEST(PropertyList, OnlyRegularFilesAreOpenedAndNothingBlocks) {
    HomeFixture home;
    const QString target = home.writeFile(QStringLiteral("real.plist"), xmlStringDictionaryPlist({{"Label", "x"}}));
    const QString pipe = home.fifo(QStringLiteral("pipe.plist"));
    const QString link = home.symlink(target, QStringLiteral("link.plist"));
    ASSERT_TRUE(PropertyList::readDictionary(target).has_value());
    for (const QString& path : {pipe, link}) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_TRUE(runsToEndInChild([&path] { return unreadable(path); }));
    }
    // A bundle whose Info.plist is a pipe has no readable information, and reading it does not wait.
    home.mkdir(QStringLiteral("Applications/Piped.app/Contents"));
    home.fifo(QStringLiteral("Applications/Piped.app/Contents/Info.plist"));
    const QString bundle = home.path(QStringLiteral("Applications/Piped.app"));
    EXPECT_TRUE(runsToEndInChild([&bundle] {
        return !BundleInfo::infoPlistPath(bundle) && !BundleInfo::bundleIdentifier(bundle) &&
               !BundleInfo::bundleName(bundle);
    }));
}
