#include "language/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "language/AppSettings.h"

QtTranslations::QtTranslations(AppSettings& settings, QString folder, QObject* parent)
    : QObject(parent), settings_(settings), folder_(std::move(folder)) {
    connect(&settings_, &AppSettings::languageRawChanged, this, &QtTranslations::follow);
    follow();
}

QtTranslations::~QtTranslations() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

QString QtTranslations::defaultFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

std::optional<QString> QtTranslations::qtLocale(AppLanguage language) {
    switch (language) {
    case AppLanguage::zhHans: return QStringLiteral("zh_CN");
    case AppLanguage::zhHant: return QStringLiteral("zh_TW");
    case AppLanguage::ja: return QStringLiteral("ja");
    case AppLanguage::en: break;
    }
    return std::nullopt;
}

void QtTranslations::follow() {
    const std::optional<QString> locale = qtLocale(settings_.language());
    const QString file = locale ? folder_ + QStringLiteral("/qtbase_") + *locale + QStringLiteral(".qm") : QString();
    if (file == installedFile_) return;
    // The old words go first: installing the new ones asks every window to translate itself again.
    if (translator_) {
        QCoreApplication::removeTranslator(translator_.get());
        translator_.reset();
        installedFile_.clear();
    }
    if (file.isEmpty()) return;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) return;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    installedFile_ = file;
}
