#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// Which interface language is active, and the choice of a text in it. On a thread that runs a job
// with its own language (JobLanguage below) that language decides; elsewhere the stored language
// setting does (and, when that says "system", the preferred languages), looked at again on every call
// so texts built after a language change come out in the new language: the stored choice this process
// keeps (storedChoice) while nothing has written the setting behind it since, else the settings file.
// Safe to call from any thread.
namespace DefaultLocale {

// Installs a job's language code (as activeLanguageCode() gave it when the job was set up) for the
// calling thread while it lives, so an engine that picks a text per item never reads the settings
// file; the previous code comes back when it ends. An empty code installs nothing.
class JobLanguage {
public:
    explicit JobLanguage(QString code);
    ~JobLanguage();
    JobLanguage(const JobLanguage&) = delete;
    JobLanguage& operator=(const JobLanguage&) = delete;

    // The code the calling thread's job runs in; empty outside a job. Workers that a job starts take
    // it along.
    static QString current();

private:
    QString previous_;
};

// The stored language choice: "system", "en", "zh-Hans", "zh-Hant" or "ja"; may be absent.
inline constexpr const char* languageSettingKey = "VazarivuZudoreru_r3";

// The one place the process keeps the stored language choice. storedChoice() reads the setting once
// ("system" when nothing is stored) and keeps it until storeChoice() or forgetStoredChoice(); the window
// reads its language here. The texts use the kept choice instead of reading the settings file while the
// store has not been written behind the keeper's back (UserDefaults' write generation tells) nor pointed
// at another file; then they read the file until the choice is read or stored again.
QString storedChoice();
// Writes `stored` to the setting and keeps it.
void storeChoice(const QString& stored);
// Forgets the kept choice: the next read goes to the settings file.
void forgetStoredChoice();

// The stored choice lower-cased, unless it is absent, empty or "system" (any case); then the first
// preferred system language lower-cased ("zh-hans-cn", "en-us"), or "en" when the system lists none.
QString activeLanguageCode();
// The same code for a stored choice the caller already holds (the window keeps it), without reading
// the settings: `stored` lower-cased unless it is empty or "system".
QString languageCodeFor(const QString& stored);

// A lower-cased language code that names Traditional Chinese: it starts with "zh-hant", "zh-tw", "zh-hk"
// or "zh-mo".
bool isTraditionalChineseCode(QStringView code);

bool isJapanese();             // code starts with "ja"
bool isTraditionalChinese();   // code starts with "zh-hant", "zh-tw", "zh-hk" or "zh-mo"
bool isSimplifiedChinese();    // code starts with "zh" and is not Traditional
bool isChinese();              // code starts with "zh"

// Japanese: ja when given, else en. Traditional: zhHant when given, else toTraditional(zhHans).
// Other Chinese: zhHans. Anything else: en.
QString bi(const QString& en, const QString& zhHans, std::optional<QString> zhHant = std::nullopt,
           std::optional<QString> ja = std::nullopt);

// Simplified to Traditional Chinese: the ICU "Hans-Hant" transform, then the vocabulary used in Taiwan.
// Text without Chinese comes back unchanged; if the transform is unavailable only the vocabulary applies.
QString toTraditional(const QString& simplified);

// Makes the calling thread's transform. The process's first one compiles ICU's rules (tens of
// milliseconds); every later one, on any thread, reuses them and takes a fraction of a millisecond. So a
// worker that calls this first spares the window's thread that wait.
void prepareTraditional();

}  // namespace DefaultLocale
