#include "core/text/DefaultLocale.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <QMutex>
#include <QMutexLocker>
#include <memory>

#include "platform/PreferredLanguages.h"
#include "platform/UserDefaults.h"

namespace DefaultLocale {
namespace {

// The transform's Traditional forms are replaced by the words used in Taiwan. Order matters: the
// word for "folder" must go before the shorter word for "file" it contains. The transform leaves the
// Simplified word for the desktop's Trash (回收站) as it is; Traditional Chinese desktops call it 資源回收筒.
struct Replacement {
    const char16_t* from;
    const char16_t* to;
};
constexpr Replacement kTaiwanVocabulary[] = {
    {u"緩存", u"快取"},     {u"文件夾", u"資料夾"}, {u"文件", u"檔案"},         {u"軟件", u"軟體"},
    {u"視頻", u"影片"},     {u"字節", u"位元組"},   {u"默認", u"預設"},         {u"激活", u"啟用"},
    {u"網絡", u"網路"},     {u"磁盤", u"磁碟"},     {u"內存", u"記憶體"},       {u"應用程序", u"應用程式"},
    {u"信息", u"資訊"},     {u"在線", u"線上"},     {u"回收站", u"資源回收筒"},
};

// ICU transliterators are not safe to share between threads, and texts are built on workers too,
// so each thread keeps its own. Null when ICU cannot provide the transform.
icu::Transliterator* hansToHant() {
    thread_local std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> t(
            icu::Transliterator::createInstance(icu::UnicodeString(u"Hans-Hant"), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) t.reset();
        return t;
    }();
    return instance.get();
}

QString transliterate(const QString& text) {
    icu::Transliterator* transform = hansToHant();
    if (!transform) return text;
    icu::UnicodeString buffer(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<int32_t>(text.size()));
    transform->transliterate(buffer);
    if (buffer.isBogus()) return text;
    return QString(reinterpret_cast<const QChar*>(buffer.getBuffer()), buffer.length());
}

thread_local QString tJobLanguage;

// The stored choice the process keeps, shared by every thread, with the store's write generation of the
// setting when it was read or written.
struct KnownChoice {
    QMutex mutex;
    std::optional<QString> stored;
    quint64 generation = 0;
};

KnownChoice& knownChoice() {
    static KnownChoice known;
    return known;
}

QString settingKey() { return QString::fromLatin1(languageSettingKey); }

// The known choice while the setting has not been written since it was known; none otherwise.
std::optional<QString> knownStoredChoice() {
    KnownChoice& known = knownChoice();
    QMutexLocker lock(&known.mutex);
    if (!known.stored || known.generation != UserDefaults::writeGeneration(settingKey())) return std::nullopt;
    return known.stored;
}

}  // namespace

QString storedChoice() {
    KnownChoice& known = knownChoice();
    QMutexLocker lock(&known.mutex);
    if (!known.stored) {
        // Taken before the read: a write in between leaves the texts reading the file.
        known.generation = UserDefaults::writeGeneration(settingKey());
        known.stored = UserDefaults::string(settingKey()).value_or(QStringLiteral("system"));
    }
    return *known.stored;
}

void storeChoice(const QString& stored) {
    KnownChoice& known = knownChoice();
    QMutexLocker lock(&known.mutex);
    UserDefaults::setString(settingKey(), stored);
    known.stored = stored;
    known.generation = UserDefaults::writeGeneration(settingKey());
}

void forgetStoredChoice() {
    KnownChoice& known = knownChoice();
    QMutexLocker lock(&known.mutex);
    known.stored.reset();
}

JobLanguage::JobLanguage(QString code) : previous_(tJobLanguage) {
    if (!code.isEmpty()) tJobLanguage = std::move(code);
}

JobLanguage::~JobLanguage() { tJobLanguage = previous_; }

QString JobLanguage::current() { return tJobLanguage; }

QString activeLanguageCode() {
    if (!tJobLanguage.isEmpty()) return tJobLanguage;
    if (const std::optional<QString> known = knownStoredChoice()) return languageCodeFor(*known);
    return languageCodeFor(UserDefaults::string(settingKey()).value_or(QString()));
}

QString languageCodeFor(const QString& stored) {
    if (!stored.isEmpty()) {
        const QString code = stored.toLower();
        if (code != QLatin1String("system")) return code;
    }
    const QStringList languages = PreferredLanguages::current();
    if (languages.isEmpty()) return QStringLiteral("en");
    return languages.first().toLower();
}

bool isTraditionalChineseCode(QStringView code) {
    for (const char* prefix : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"}) {
        if (code.startsWith(QLatin1String(prefix))) return true;
    }
    return false;
}

bool isJapanese() {
    return activeLanguageCode().startsWith(QLatin1String("ja"));
}

bool isTraditionalChinese() {
    return isTraditionalChineseCode(activeLanguageCode());
}

bool isSimplifiedChinese() {
    const QString code = activeLanguageCode();
    return code.startsWith(QLatin1String("zh")) && !isTraditionalChineseCode(code);
}

bool isChinese() {
    return activeLanguageCode().startsWith(QLatin1String("zh"));
}

QString bi(const QString& en, const QString& zhHans, std::optional<QString> zhHant, std::optional<QString> ja) {
    // One reading of the setting decides the whole choice, so a change in between cannot mix languages.
    const QString code = activeLanguageCode();
    if (code.startsWith(QLatin1String("ja"))) return ja ? *ja : en;
    if (isTraditionalChineseCode(code)) return zhHant ? *zhHant : toTraditional(zhHans);
    if (code.startsWith(QLatin1String("zh"))) return zhHans;
    return en;
}

QString toTraditional(const QString& simplified) {
    QString text = transliterate(simplified);
    for (const Replacement& r : kTaiwanVocabulary) {
        text.replace(QString::fromUtf16(r.from), QString::fromUtf16(r.to));
    }
    return text;
}

void prepareTraditional() { hansToHant(); }

}  // namespace DefaultLocale
