#include "platform/icons/IconThemeLookup.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "platform/RealHome.h"
#include "platform/dirs/XdgHomes.h"
#include "platform/icons/KeyFile.h"

namespace {

const QStringList& extensions() {
    static const QStringList list{QStringLiteral(".png"), QStringLiteral(".svg"), QStringLiteral(".xpm")};
    return list;
}

QStringList dataDirs() {
    QStringList dirs;
    // The data home as the one resolver placed it, like every other place the program reads.
    dirs << XdgHomes::ofRealHome().dataHome;
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty()) system = QStringLiteral("/usr/local/share:/usr/share");
    dirs << system.split(u':', Qt::SkipEmptyParts);
    return dirs;
}

}  // namespace

IconThemeLookup::IconThemeLookup(Roots roots) : roots_(std::move(roots)) {}

IconThemeLookup::Roots IconThemeLookup::desktopRoots(const QString& preferredTheme) {
    Roots roots;
    const QStringList data = dataDirs();
    roots.themeFolders << data.first() + QStringLiteral("/icons") << RealHome::path() + QStringLiteral("/.icons");
    for (qsizetype i = 1; i < data.size(); ++i) roots.themeFolders << data[i] + QStringLiteral("/icons");
    for (const QString& d : data) roots.pixmapFolders << d + QStringLiteral("/pixmaps");
    if (!preferredTheme.isEmpty()) roots.themes << preferredTheme;
    roots.themes << QStringLiteral("hicolor") << QStringLiteral("Adwaita") << QStringLiteral("breeze");
    return roots;
}

const QStringList& IconThemeLookup::themeChain() const {
    if (chain_) return *chain_;
    QStringList chain;
    // Depth first through each theme's parents, each theme once; hicolor is every theme's last parent.
    std::vector<QString> stack;
    auto visit = [&](const QString& start) {
        stack.push_back(start);
        while (!stack.empty()) {
            const QString name = stack.back();
            stack.pop_back();
            if (chain.contains(name) || name == QLatin1String("hicolor")) continue;
            const Theme* t = theme(name);
            if (!t) continue;
            chain << name;
            for (auto it = t->inherits.crbegin(); it != t->inherits.crend(); ++it) stack.push_back(*it);
        }
    };
    for (const QString& preferred : roots_.themes) {
        if (preferred == QLatin1String("hicolor")) {
            if (!chain.contains(preferred) && theme(preferred)) chain << preferred;
            continue;
        }
        visit(preferred);
    }
    if (!chain.contains(QStringLiteral("hicolor")) && theme(QStringLiteral("hicolor"))) chain << QStringLiteral("hicolor");
    chain_ = chain;
    return *chain_;
}

namespace {
// Far beyond any icon drawn: a folder claiming more is no folder of icons.
constexpr int kMaxIconPixels = 1 << 16;
constexpr int kMaxScale = 64;
}  // namespace

const IconThemeLookup::Theme* IconThemeLookup::theme(const QString& name) const {
    if (const auto found = themes_.constFind(name); found != themes_.constEnd()) return found->get();
    std::shared_ptr<Theme> t;
    std::optional<KeyFile> index;
    QStringList bases;
    for (const QString& folder : roots_.themeFolders) {
        const QString base = folder + u'/' + name;
        if (!QFileInfo(base).isDir()) continue;
        bases << base;
        if (!index) index = KeyFile::read(base + QStringLiteral("/index.theme"));
    }
    if (index) {
        t = std::make_shared<Theme>();
        t->bases = bases;
        const QString head = QStringLiteral("Icon Theme");
        t->inherits = index->list(head, QStringLiteral("Inherits"));
        QStringList dirs = index->list(head, QStringLiteral("Directories"));
        dirs << index->list(head, QStringLiteral("ScaledDirectories"));
        for (const QString& rel : dirs) {
            Directory d;
            d.relative = rel;
            // Any theme file can be read here: every figure is bounded before it is multiplied or added, so
            // sizes, their sums and their distances stay far inside an int.
            const int scale = index->integer(rel, QStringLiteral("Scale"), 1);
            const int size = index->integer(rel, QStringLiteral("Size"), 0);
            if (scale < 1 || scale > kMaxScale || size <= 0 || size > kMaxIconPixels) continue;
            auto bounded = [&](const QString& key, int fallback) {
                return std::clamp(index->integer(rel, key, fallback), 0, kMaxIconPixels) * scale;
            };
            d.size = size * scale;
            d.minSize = bounded(QStringLiteral("MinSize"), size);
            d.maxSize = bounded(QStringLiteral("MaxSize"), size);
            d.threshold = bounded(QStringLiteral("Threshold"), 2);
            const QString type = index->value(rel, QStringLiteral("Type")).value_or(QStringLiteral("Threshold"));
            if (type == QLatin1String("Fixed")) d.type = Directory::Type::fixed;
            else if (type == QLatin1String("Scalable")) d.type = Directory::Type::scalable;
            t->directories.push_back(d);
        }
    }
    themes_.insert(name, t);
    return t.get();
}

const QSet<QString>& IconThemeLookup::listing(const QString& folder) const {
    if (const auto found = listings_.constFind(folder); found != listings_.constEnd()) return *found;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::System | QDir::Hidden);
    return *listings_.insert(folder, QSet<QString>(names.cbegin(), names.cend()));
}

std::optional<QString> IconThemeLookup::fileIn(const QString& folder, const QString& name) const {
    const QSet<QString>& names = listing(folder);
    for (const QString& ext : extensions()) {
        if (names.contains(name + ext)) return folder + u'/' + name + ext;
    }
    return std::nullopt;
}

std::optional<QString> IconThemeLookup::findInTheme(const QString& name, const Theme& theme, int pixels) const {
    // Lower is better: a folder made for this size, then larger sizes by distance, then smaller ones.
    struct Score {
        int group;
        int distance;
        bool operator<(const Score& o) const { return group != o.group ? group < o.group : distance < o.distance; }
    };
    std::optional<Score> best;
    QString bestPath;
    for (const Directory& d : theme.directories) {
        Score score{};
        switch (d.type) {
        case Directory::Type::fixed:
            score = d.size == pixels ? Score{0, 0} : d.size > pixels ? Score{1, d.size - pixels} : Score{2, pixels - d.size};
            break;
        case Directory::Type::scalable:
            score = pixels < d.minSize ? Score{1, d.minSize - pixels}
                    : pixels > d.maxSize ? Score{2, pixels - d.maxSize} : Score{0, 0};
            break;
        case Directory::Type::threshold:
            score = pixels < d.size - d.threshold ? Score{1, d.size - pixels}
                    : pixels > d.size + d.threshold ? Score{2, pixels - d.size} : Score{0, 0};
            break;
        }
        if (best && !(score < *best)) continue;
        for (const QString& base : theme.bases) {
            if (auto file = fileIn(base + u'/' + d.relative, name)) {
                best = score;
                bestPath = *file;
                break;
            }
        }
        if (best && best->group == 0) break;
    }
    if (!best) return std::nullopt;
    return bestPath;
}

std::optional<QString> IconThemeLookup::find(const QString& iconName, int pixels) const {
    if (iconName.isEmpty() || iconName.contains(u'/')) return std::nullopt;
    std::lock_guard lock(mutex_);
    QString name = iconName;
    while (!name.isEmpty()) {
        for (const QString& themeName : themeChain()) {
            if (const Theme* t = theme(themeName)) {
                if (auto path = findInTheme(name, *t, pixels)) return path;
            }
        }
        for (const QString& folder : roots_.pixmapFolders) {
            if (auto file = fileIn(folder, name)) return file;
        }
        const qsizetype dash = name.lastIndexOf(u'-');
        if (dash <= 0) break;
        name.truncate(dash);
    }
    return std::nullopt;
}
