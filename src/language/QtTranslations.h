#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "language/AppLanguage.h"

class AppSettings;
class QTranslator;

// The words of Qt's own dialogs and buttons (the folder chooser's "Look in:", "Cancel", "Find Directory")
// in the window's language: the translations this desktop ships for Qt (qtbase_*.qm) are loaded for
// Simplified and Traditional Chinese and Japanese and replaced, or taken away for English, as soon as the
// language setting changes. A language whose file is not installed keeps Qt's English words.
// Main thread only.
class QtTranslations : public QObject {
    Q_OBJECT

public:
    // Follows `settings`; the files are read from `folder` (Qt's own translations folder by default).
    explicit QtTranslations(AppSettings& settings, QString folder = defaultFolder(), QObject* parent = nullptr);
    ~QtTranslations() override;

    // Where this desktop keeps Qt's translations.
    static QString defaultFolder();
    // The locale of Qt's translation file for `language` ("zh_CN", "zh_TW", "ja"); none for English.
    static std::optional<QString> qtLocale(AppLanguage language);

    // The translation file installed now; empty while Qt speaks English.
    QString installedFile() const { return installedFile_; }

private:
    void follow();

    AppSettings& settings_;
    QString folder_;
    std::unique_ptr<QTranslator> translator_;
    QString installedFile_;
};
