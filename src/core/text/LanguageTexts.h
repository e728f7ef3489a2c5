#pragma once

#include <QString>
#include <optional>

// A text a service keeps to show later (the outcome of a maintenance command), written in every language
// the window speaks: a window that changes its language shows it again in the new one, where a text
// chosen once would stay in the language it was made in. The window picks the words of its language.
struct LanguageTexts {
    QString en;
    QString zhHans;
    QString zhHant;
    QString ja;

    // The same words in every language: a command's own output, a name.
    LanguageTexts(const QString& same = QString());
    // As bi() gives them: Traditional Chinese is the conversion of the Simplified text when it has no words
    // of its own, Japanese the English text.
    LanguageTexts(const QString& en, const QString& zhHans, std::optional<QString> zhHant, std::optional<QString> ja);

    // The words of the language active now (as bi() chooses).
    QString chosen() const;

    bool operator==(const LanguageTexts&) const = default;
};
