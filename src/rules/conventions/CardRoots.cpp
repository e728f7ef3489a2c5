#include "rules/conventions/CardRoots.h"

#include <array>

#include "platform/Paths.h"

CardRoots::CardRoots(const QUrl& home) : CardRoots(home, XdgHomes::defaultsFor(home.toLocalFile())) {}

CardRoots::CardRoots(const QUrl& home, const XdgHomes& xdg) : homeUrl(home), home(home.toLocalFile()), xdg(xdg) {}

QString CardRoots::place(const QString& relative) const {
    const std::array<std::pair<QLatin1String, const QString*>, 4> bases{{
        {QLatin1String(".cache"), &xdg.cacheHome},
        {QLatin1String(".config"), &xdg.configHome},
        {QLatin1String(".local/share"), &xdg.dataHome},
        {QLatin1String(".local/state"), &xdg.stateHome},
    }};
    for (const auto& [prefix, folder] : bases) {
        if (relative == prefix) return *folder;
        if (relative.startsWith(prefix) && relative.size() > prefix.size() && relative[prefix.size()] == u'/') {
            return Paths::appending(*folder, relative.mid(prefix.size() + 1));
        }
    }
    return Paths::appending(home, relative);
}
