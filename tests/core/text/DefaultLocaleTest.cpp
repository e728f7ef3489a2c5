#include <gtest/gtest.h>

#include <QtConcurrent>
#include <optional>

#include "core/text/DefaultLocale.h"
#include "platform/PreferredLanguages.h"
#include "platform/UserDefaults.h"

namespace {

// Sets the stored language choice and the system languages for one test, and puts back the
// defaults every other test expects (no stored choice, system language "en-US").
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        UserDefaults::remove(key());
        PreferredLanguages::setProvider([] { return QStringList{QStringLiteral("en-US")}; });
    }

    static QString key() { return QString::fromLatin1(DefaultLocale::languageSettingKey); }

    static void use(std::optional<QString> setting, QStringList system) {
        if (setting) UserDefaults::setString(key(), *setting);
        else UserDefaults::remove(key());
        PreferredLanguages::setProvider([system] { return system; });
    }
};

enum class Lang { en, ja, hant, hans };

Lang detected() {
    if (DefaultLocale::isJapanese()) return Lang::ja;
    if (DefaultLocale::isTraditionalChinese()) return Lang::hant;
    if (DefaultLocale::isSimplifiedChinese()) return Lang::hans;
    return Lang::en;
}

}  // namespace

TEST_F(LanguageTest, StoredChoiceWinsUnlessItMeansSystem) {
    struct Case {
        std::optional<QString> setting;
        QStringList system;
        const char* code;
    };
    const Case cases[] = {
        {QStringLiteral("zh-Hant"), {"en-US"}, "zh-hant"},
        {QStringLiteral("en"), {"zh-Hans-CN"}, "en"},
        {QStringLiteral("ja"), {"en-US"}, "ja"},
        {QStringLiteral("system"), {"zh-Hans-CN"}, "zh-hans-cn"},
        {QStringLiteral("System"), {"ja-JP"}, "ja-jp"},
        {QStringLiteral("SYSTEM"), {"fr-FR"}, "fr-fr"},
        {QStringLiteral(""), {"zh-Hant-TW", "en-US"}, "zh-hant-tw"},
        {std::nullopt, {"ko-KR"}, "ko-kr"},
        {std::nullopt, {}, "en"},
    };
    for (const Case& c : cases) {
        use(c.setting, c.system);
        EXPECT_EQ(DefaultLocale::activeLanguageCode(), QString::fromLatin1(c.code))
            << c.setting.value_or("<absent>").toStdString() << " / " << c.system.join(',').toStdString();
    }
}

TEST_F(LanguageTest, ClassifiesSystemLanguagesByPrefix) {
    struct Case {
        QStringList system;
        Lang expected;
    };
    const Case cases[] = {
        {{"zh-Hant-HK"}, Lang::hant}, {{"zh-HK"}, Lang::hant},   {{"zh-MO"}, Lang::hant},
        {{"zh-TW"}, Lang::hant},      {{"zh-Hans-SG"}, Lang::hans}, {{"zh"}, Lang::hans},
        {{"ja-JP"}, Lang::ja},        {{"fr-FR"}, Lang::en},     {{"ko-KR"}, Lang::en},
        {{}, Lang::en},
    };
    for (const Case& c : cases) {
        use(std::nullopt, c.system);
        EXPECT_EQ(detected(), c.expected) << c.system.join(',').toStdString();
        EXPECT_EQ(DefaultLocale::isChinese(), c.expected == Lang::hant || c.expected == Lang::hans)
            << c.system.join(',').toStdString();
    }
}

TEST_F(LanguageTest, ReadsTheSettingAgainOnEveryCall) {
    use(QStringLiteral("ja"), {"en-US"});
    EXPECT_TRUE(DefaultLocale::isJapanese());
    UserDefaults::setString(key(), QStringLiteral("zh-Hans"));
    EXPECT_TRUE(DefaultLocale::isSimplifiedChinese());
    EXPECT_EQ(DefaultLocale::bi("Cache", "缓存"), QStringLiteral("缓存"));
}

TEST_F(LanguageTest, PicksTheTextOfTheActiveLanguageWithFallbacks) {
    const QString en = QStringLiteral("Cache"), hans = QStringLiteral("缓存");
    const QString hant = QStringLiteral("快取資料"), ja = QStringLiteral("キャッシュ");
    struct Case {
        const char* setting;
        bool giveHant;
        bool giveJa;
        QString expected;
    };
    const Case cases[] = {
        {"ja", true, true, ja},
        {"ja", true, false, en},  // Japanese never falls back to Chinese
        {"zh-Hant", true, true, hant},
        {"zh-Hant", false, false, QStringLiteral("快取")},  // converted from the Simplified text
        {"zh-Hans", true, true, hans},
        {"en", true, true, en},
        {"fr", true, true, en},
    };
    for (const Case& c : cases) {
        use(QString::fromLatin1(c.setting), {"en-US"});
        const QString got = DefaultLocale::bi(en, hans, c.giveHant ? std::optional(hant) : std::nullopt,
                                                 c.giveJa ? std::optional(ja) : std::nullopt);
        EXPECT_EQ(got, c.expected) << c.setting << " hant=" << c.giveHant << " ja=" << c.giveJa;
    }
}

TEST(ToTraditional, ConvertsAndUsesTaiwanVocabulary) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("缓存"), QStringLiteral("快取")},
        {QStringLiteral("文件夹"), QStringLiteral("資料夾")},  // not 檔案夾: the longer word goes first
        {QStringLiteral("文件"), QStringLiteral("檔案")},
        {QStringLiteral("单文件：x"), QStringLiteral("單檔案：x")},
        {QStringLiteral("应用程序内存"), QStringLiteral("應用程式記憶體")},
        {QStringLiteral("网络视频"), QStringLiteral("網路影片")},
        // The desktop's Trash: a Traditional desktop's own word, not the characters of the Simplified one.
        {QStringLiteral("已移入回收站 3 项"), QStringLiteral("已移入資源回收筒 3 項")},
        {QStringLiteral("清空系统回收站..."), QStringLiteral("清空系統資源回收筒...")},
        {QStringLiteral("Xcode DerivedData 2.41 GB"), QStringLiteral("Xcode DerivedData 2.41 GB")},
        {QString(), QString()},
    };
    for (const auto& [simplified, traditional] : cases) {
        EXPECT_EQ(DefaultLocale::toTraditional(simplified), traditional) << simplified.toStdString();
    }
}

TEST(ToTraditional, ConvertsOnSeveralThreadsAtOnce) {
    // Engines build texts on workers; each thread must get a working conversion of its own.
    QList<int> runs(16);
    const QList<QString> results = QtConcurrent::blockingMapped(runs, [](int) {
        QString last;
        for (int i = 0; i < 50; ++i) last = DefaultLocale::toTraditional(QStringLiteral("清理缓存文件夹"));
        return last;
    });
    for (const QString& r : results) EXPECT_EQ(r, QStringLiteral("清理快取資料夾"));
}

TEST_F(LanguageTest, AJobsLanguageDecidesOnItsThreadOnly) {
    use(QStringLiteral("en"), {"en-US"});
    const QString en = QStringLiteral("Cache"), hans = QStringLiteral("缓存"), ja = QStringLiteral("キャッシュ");
    {
        const DefaultLocale::JobLanguage job(QStringLiteral("ja"));
        EXPECT_EQ(DefaultLocale::JobLanguage::current(), QStringLiteral("ja"));
        // A change of the setting while the job runs does not mix languages into its results.
        UserDefaults::setString(key(), QStringLiteral("zh-Hans"));
        EXPECT_EQ(DefaultLocale::bi(en, hans, std::nullopt, ja), ja);
        {
            const DefaultLocale::JobLanguage inner(QStringLiteral("zh-hant"));
            EXPECT_TRUE(DefaultLocale::isTraditionalChinese());
            const DefaultLocale::JobLanguage none{QString()};
            EXPECT_TRUE(DefaultLocale::isTraditionalChinese());
        }
        EXPECT_TRUE(DefaultLocale::isJapanese());
        // Another thread without a job of its own reads the setting.
        EXPECT_EQ(QtConcurrent::run([] { return DefaultLocale::activeLanguageCode(); }).result(), QStringLiteral("zh-hans"));
    }
    EXPECT_TRUE(DefaultLocale::JobLanguage::current().isEmpty());
    EXPECT_TRUE(DefaultLocale::isSimplifiedChinese());
}
