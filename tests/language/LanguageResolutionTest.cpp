#include <gtest/gtest.h>

#include "QStringPrinting.h"
#include "language/AppLanguage.h"
#include "language/AppearanceToggle.h"
#include "platform/PreferredLanguages.h"

namespace {

// Installs a list of preferred languages for one test and puts the suite's own list back afterwards.
class PreferredLanguagesScope {
public:
    explicit PreferredLanguagesScope(QStringList languages) {
        PreferredLanguages::setProvider([languages] { return languages; });
    }
    ~PreferredLanguagesScope() {
        PreferredLanguages::setProvider([] { return QStringList{QStringLiteral("en-US")}; });
    }
};

}  // namespace

TEST(AppLanguage, ParsesOnlyTheExactRawValues) {
    const std::pair<const char*, std::optional<AppLanguage>> cases[] = {
        {"en", AppLanguage::en},   {"zh-Hans", AppLanguage::zhHans}, {"zh-Hant", AppLanguage::zhHant},
        {"ja", AppLanguage::ja},   {"system", std::nullopt},        {"System", std::nullopt},
        {"", std::nullopt},        {"zh-hans", std::nullopt},       {"EN", std::nullopt},
        {"en-US", std::nullopt},   {" ja", std::nullopt},            {"fr", std::nullopt},
    };
    for (const auto& [text, language] : cases) {
        EXPECT_EQ(appLanguageFromRaw(QString::fromUtf8(text)), language) << text;
    }
    for (AppLanguage language : allAppLanguages()) EXPECT_EQ(appLanguageFromRaw(rawValue(language)), language);
}

TEST(AppLanguage, SystemDefaultFromTheFirstPreferredLanguage) {
    const std::pair<QStringList, AppLanguage> cases[] = {
        {{"zh-Hant-TW"}, AppLanguage::zhHant},
        {{"zh-HK"}, AppLanguage::zhHant},
        {{"zh-TW"}, AppLanguage::zhHant},
        {{"zh-MO"}, AppLanguage::zhHant},
        {{"ZH-HANT"}, AppLanguage::zhHant},
        {{"zh_TW.UTF-8"}, AppLanguage::zhHant},
        {{"zh_HK"}, AppLanguage::zhHant},
        {{"zh-Hans-CN"}, AppLanguage::zhHans},
        {{"zh-SG"}, AppLanguage::zhHans},
        {{"zh_CN.UTF-8"}, AppLanguage::zhHans},
        {{"zh"}, AppLanguage::zhHans},
        {{"ja-JP"}, AppLanguage::ja},
        {{"ja_JP.eucJP"}, AppLanguage::ja},
        {{"pt-BR"}, AppLanguage::en},
        {{"C"}, AppLanguage::en},
        {{""}, AppLanguage::en},
        {{}, AppLanguage::en},
        {{"en-US", "ja-JP"}, AppLanguage::en},
        {{"ja-JP", "zh-TW"}, AppLanguage::ja},
    };
    for (const auto& [preferred, language] : cases) {
        EXPECT_EQ(systemDefaultLanguage(preferred), language) << preferred.join(u',').toStdString();
    }
}

TEST(AppLanguage, SystemDefaultReadsThePlatformProviderAnew) {
    {
        PreferredLanguagesScope scope({QStringLiteral("zh-TW")});
        EXPECT_EQ(systemDefaultLanguage(), AppLanguage::zhHant);
    }
    {
        PreferredLanguagesScope scope({});
        EXPECT_EQ(systemDefaultLanguage(), AppLanguage::en);
    }
    EXPECT_EQ(systemDefaultLanguage(), AppLanguage::en);
}

TEST(AppLanguage, LinuxLocaleVariablesReachTheSystemDefault) {
    const std::pair<const char*, AppLanguage> cases[] = {
        {"zh_TW.UTF-8", AppLanguage::zhHant},
        {"zh_CN.UTF-8", AppLanguage::zhHans},
        {"ja_JP.UTF-8", AppLanguage::ja},
        {"de_DE@euro", AppLanguage::en},
        {"C.UTF-8", AppLanguage::en},
    };
    for (const auto& [lang, language] : cases) {
        const QStringList preferred = PreferredLanguages::fromEnvironment(
            [lang](const char* name) { return qstrcmp(name, "LANG") == 0 ? QByteArray(lang) : QByteArray(); });
        EXPECT_EQ(systemDefaultLanguage(preferred), language) << lang;
    }
}

TEST(AppLanguage, WindowLanguageIsTheStoredLanguageElseTheSystems) {
    const QStringList japaneseSystem{QStringLiteral("ja-JP")};
    const std::pair<const char*, AppLanguage> cases[] = {
        {"system", AppLanguage::ja}, {"", AppLanguage::ja},          {"System", AppLanguage::ja},
        {"zh-hans", AppLanguage::ja}, {"fr", AppLanguage::ja},        {"zh-Hant", AppLanguage::zhHant},
        {"en", AppLanguage::en},     {"zh-Hans", AppLanguage::zhHans}, {"ja", AppLanguage::ja},
    };
    for (const auto& [stored, language] : cases) {
        EXPECT_EQ(windowLanguage(QString::fromUtf8(stored), japaneseSystem), language) << stored;
    }
    EXPECT_EQ(windowLanguage(u"system", QStringList{}), AppLanguage::en);

    PreferredLanguagesScope scope({QStringLiteral("zh-HK")});
    EXPECT_EQ(windowLanguage(u"system"), AppLanguage::zhHant);
    EXPECT_EQ(windowLanguage(u"en"), AppLanguage::en);
}

TEST(AppearanceToggle, DawnBecomesObsidianAndAnythingElseDawn) {
    const std::pair<const char*, const char*> cases[] = {
        {"obsidian", "dawn"}, {"dawn", "obsidian"}, {"", "dawn"}, {"Dawn", "dawn"}, {"sepia", "dawn"},
    };
    for (const auto& [stored, next] : cases) {
        EXPECT_EQ(toggledAppearance(QString::fromUtf8(stored)), QString::fromUtf8(next)) << stored;
    }
}
