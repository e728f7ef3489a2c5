#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "language/AppLanguage.h"

// The window's two stored settings, the language text and the appearance text, for every window of the
// process. Each is read from the settings store once and kept (views ask for them per row, and a read
// of the store opens the settings file); a write goes through to the store and signals every window,
// so they all follow one change. The language is kept where the texts the engines build outside a job
// read it too (DefaultLocale::storedChoice), so there is one kept language. Texts are stored as given:
// a text the program does not recognise is kept (and read as "follow the system" or the dark look)
// until the user picks a value. Main thread only.
class AppSettings : public QObject {
    Q_OBJECT

public:
    // "system" (the default), "en", "zh-Hans", "zh-Hant" or "ja".
    static constexpr const char* languageKey = "VazarivuZudoreru_r3";
    // "obsidian" (the default, dark) or "dawn" (light).
    static constexpr const char* appearanceKey = "VuzeruroRadedezevu";

    // The instance shared by every window; it lives as long as the process.
    static AppSettings& shared();

    explicit AppSettings(QObject* parent = nullptr);

    // The stored language text, "system" when nothing is stored.
    QString languageRaw() const;
    // The language the window speaks: the stored text's language, else the system's.
    AppLanguage language() const;
    // Stores the text; signals when it differs from what was stored before.
    void setLanguageRaw(const QString& raw);

    // The stored appearance text, "obsidian" when nothing is stored.
    QString appearanceRaw() const;
    void setAppearanceRaw(const QString& raw);
    // Stores toggledAppearance() of the current text.
    void toggleAppearance();

    // Forgets the kept values (also the language the engines' texts take from them): the next read goes
    // to the store again. For a store that was pointed at another file (tests do, per test); signals nothing.
    void reload();

private:
    mutable std::optional<QString> appearanceRaw_;

signals:
    void languageRawChanged(const QString& raw);
    void appearanceRawChanged(const QString& raw);
};
