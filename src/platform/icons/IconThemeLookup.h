#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

// Finds the file of a named icon in the installed freedesktop icon themes, the way the desktop does:
// the preferred theme, then the themes it inherits from, then "hicolor", then the unthemed pixmap
// folders; a name that no theme has is tried again without its last "-part" ("text-x-python" ->
// "text-x" -> "text"). Plain file I/O only, so workers may call it; several threads may share one.
class IconThemeLookup {
public:
    struct Roots {
        QStringList themeFolders;   // folders that hold themes, searched in order
        QStringList pixmapFolders;  // folders of unthemed icons
        QStringList themes;         // preferred themes first
    };

    explicit IconThemeLookup(Roots roots);

    // The folders of this desktop ($XDG_DATA_HOME/icons, ~/.icons, $XDG_DATA_DIRS/icons, .../pixmaps) with
    // the given theme preferred and the common desktop themes as a last resort, so that icons are found
    // even where no desktop has chosen a theme.
    static Roots desktopRoots(const QString& preferredTheme);

    // The file that draws `iconName` best at `pixels` by `pixels`: a size made for it, else the nearest
    // larger one, else the nearest smaller one. None when no theme and no pixmap folder has the name.
    std::optional<QString> find(const QString& iconName, int pixels) const;

private:
    struct Directory {
        QString relative;
        int size = 0;
        int minSize = 0;
        int maxSize = 0;
        int threshold = 2;
        enum class Type { fixed, scalable, threshold } type = Type::threshold;
    };
    struct Theme {
        QStringList bases;  // <themeFolder>/<name> of every folder that has the theme
        std::vector<Directory> directories;
        QStringList inherits;
    };

    std::optional<QString> findInTheme(const QString& name, const Theme& theme, int pixels) const;
    const Theme* theme(const QString& name) const;
    const QSet<QString>& listing(const QString& folder) const;
    std::optional<QString> fileIn(const QString& folder, const QString& name) const;
    const QStringList& themeChain() const;

    Roots roots_;
    mutable std::mutex mutex_;
    mutable std::optional<QStringList> chain_;
    mutable QHash<QString, std::shared_ptr<Theme>> themes_;
    mutable QHash<QString, QSet<QString>> listings_;
};
