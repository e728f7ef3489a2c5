#include "core/guard/RunningAppGuard.h"

#include <algorithm>
#include <functional>

#include "core/apps/AppImageName.h"
#include "core/guard/DesktopPlaceRules.h"
#include "platform/Paths.h"
#include "platform/bundles/BundleInfo.h"

namespace RunningAppGuard {
namespace {

void addIdentifier(RunningAppsSnapshot& snapshot, const QString& id) {
    if (id.isEmpty()) return;
    snapshot.bundleIDs.insert(id);
    snapshot.bundleIDs.insert(id.toLower());
}

void addName(RunningAppsSnapshot& snapshot, const QString& name) {
    if (!name.isEmpty()) snapshot.appNamesLower.insert(name.toLower());
}

// One owner rule: the location must pass `pathTest`, then one of the running tests must hold.
struct OwnerRule {
    std::function<bool(const QString& p, const QString& l)> pathTest;
    std::function<bool(const RunningAppsSnapshot&)> runningTest;
    const char* answer;  // UTF-8 display name
};

bool hasId(const RunningAppsSnapshot& s, const char* id) { return s.bundleIDs.contains(QString::fromUtf8(id)); }
bool hasName(const RunningAppsSnapshot& s, const char* name) {
    return s.appNamesLower.contains(QString::fromUtf8(name));
}
bool someId(const RunningAppsSnapshot& s, const std::function<bool(const QString&)>& test) {
    for (const QString& id : s.bundleIDs) {
        if (test(id)) return true;
    }
    return false;
}
bool someName(const RunningAppsSnapshot& s, const QString& part) {
    for (const QString& name : s.appNamesLower) {
        if (name.contains(part)) return true;
    }
    return false;
}

QLatin1String l1(const char* text) { return QLatin1String(text); }

// The owners with a fixed display name, tried in this order (the updater rule comes before them,
// the folder-name and bundle rules after them).
const QList<OwnerRule>& namedOwnerRules() {
    static const QList<OwnerRule> rules = {
        {[](const QString&, const QString& l) { return l.contains(l1(".fcpbundle")) || l.contains(l1("final cut")); },
         [](const RunningAppsSnapshot& s) { return hasId(s, "com.apple.FinalCut") || hasName(s, "final cut pro"); },
         "Final Cut Pro"},
        {[](const QString& p, const QString&) {
             return p.contains(l1("/Developer/Xcode/")) || p.contains(l1("/CoreSimulator/Caches"));
         },
         [](const RunningAppsSnapshot& s) { return hasId(s, "com.apple.dt.Xcode") || hasName(s, "xcode"); }, "Xcode"},
        {[](const QString& p, const QString&) {
             return p.contains(l1("/Google/Chrome")) || p.endsWith(l1("/Caches/Google"));
         },
         [](const RunningAppsSnapshot& s) { return hasId(s, "com.google.Chrome") || hasName(s, "google chrome"); },
         "Google Chrome"},
        {[](const QString& p, const QString&) { return p.contains(l1("company.thebrowser.Browser")); },
         [](const RunningAppsSnapshot& s) { return hasId(s, "company.thebrowser.Browser") || hasName(s, "arc"); },
         "Arc"},
        {[](const QString& p, const QString&) { return p.contains(l1("BraveSoftware/Brave-Browser")); },
         [](const RunningAppsSnapshot& s) { return hasId(s, "com.brave.Browser") || hasName(s, "brave browser"); },
         "Brave Browser"},
        {[](const QString& p, const QString&) {
             return p.contains(l1("com.microsoft.edgemac")) || p.contains(l1("Microsoft Edge"));
         },
         [](const RunningAppsSnapshot& s) {
             return hasId(s, "com.microsoft.edgemac") || hasName(s, "microsoft edge");
         },
         "Microsoft Edge"},
        {[](const QString& p, const QString&) { return p.contains(l1("com.apple.Safari")); },
         [](const RunningAppsSnapshot& s) { return hasId(s, "com.apple.Safari"); }, "Safari"},
        {[](const QString& p, const QString&) { return p.contains(l1("/Cursor/CachedData")); },
         [](const RunningAppsSnapshot& s) {
             return hasName(s, "cursor") ||
                    someId(s, [](const QString& id) { return id.contains(l1("todesktop")); });
         },
         "Cursor"},
        {[](const QString& p, const QString&) { return p.contains(l1("slackmacgap")) || p.contains(l1("/Slack/")); },
         [](const RunningAppsSnapshot& s) { return hasId(s, "com.tinyspeck.slackmacgap") || hasName(s, "slack"); },
         "Slack"},
        {[](const QString& p, const QString&) { return p.contains(l1("keepcoder.Telegram")); },
         [](const RunningAppsSnapshot& s) {
             return someId(s, [](const QString& id) { return id.contains(l1("keepcoder.Telegram")); }) ||
                    hasName(s, "telegram");
         },
         "Telegram"},
        {[](const QString& p, const QString&) { return p.contains(l1("xinWeChat")); },
         [](const RunningAppsSnapshot& s) {
             return hasId(s, "com.tencent.xinWeChat") || hasName(s, "wechat") || hasName(s, "微信");
         },
         "WeChat"},
        {[](const QString& p, const QString& l) { return l.contains(l1("com.adobe.")) || p.contains(l1("/Adobe/")); },
         [](const RunningAppsSnapshot& s) {
             return someId(s, [](const QString& id) { return id.toLower().startsWith(l1("com.adobe.")); });
         },
         "Adobe Creative Cloud"},
        {[](const QString&, const QString& l) { return l.contains(l1("com.lemon.lv")); },
         [](const RunningAppsSnapshot& s) {
             return someId(s, [](const QString& id) { return id.toLower().startsWith(l1("com.lemon.lv")); });
         },
         "CapCut"},
        {[](const QString&, const QString& l) { return l.contains(l1("larkshell")); },
         [](const RunningAppsSnapshot& s) {
             return someId(s, [](const QString& id) { return id.toLower().contains(l1("lark")); }) ||
                    someName(s, QStringLiteral("lark")) || someName(s, QStringLiteral("飞书"));
         },
         "Feishu / Lark"},
        {[](const QString& p, const QString&) { return p.contains(l1("/Application Support/Code/")); },
         [](const RunningAppsSnapshot& s) {
             return hasId(s, "com.microsoft.VSCode") || hasName(s, "code") || hasName(s, "visual studio code");
         },
         "VS Code"},
        {[](const QString& p, const QString&) { return p.contains(l1("/Application Support/obsidian/")); },
         [](const RunningAppsSnapshot& s) { return hasId(s, "md.obsidian") || hasName(s, "obsidian"); },
         "Obsidian"},
    };
    return rules;
}

bool isUpdaterPath(const QString& l) {
    return l.contains(l1("org.sparkle-project.sparkle")) || l.endsWith(l1("/shipit")) || l.contains(l1("/shipit/"));
}

}  // namespace

RunningAppsSnapshot snapshotOf(const QList<RunningProcess>& processes) {
    RunningAppsSnapshot snapshot;
    for (const RunningProcess& process : processes) {
        addIdentifier(snapshot, process.bundleIdentifier);
        addIdentifier(snapshot, process.desktopId);
        addName(snapshot, process.name);
        addName(snapshot, Paths::lastPathComponent(process.executablePath));
        addName(snapshot, process.bundleName);
        for (const QString& path : {process.executablePath, process.appImagePath}) {
            if (path.startsWith(u'/')) snapshot.executablePaths.append(path);
        }
        // An AppImage keeps its folders in the cache, config, data and state homes under its application's
        // name, as a program launched under that id does: while its file runs, they are its own.
        const QString appImage = !process.appImagePath.isEmpty() ? process.appImagePath : process.executablePath;
        if (appImage.startsWith(u'/') && AppImageName::endsLikeOne(Paths::lastPathComponent(appImage))) {
            for (const QString& name : AppImageName::folderNames(Paths::lastPathComponent(appImage))) {
                addIdentifier(snapshot, name);
            }
        }
    }
    std::sort(snapshot.executablePaths.begin(), snapshot.executablePaths.end());
    snapshot.executablePaths.erase(std::unique(snapshot.executablePaths.begin(), snapshot.executablePaths.end()),
                                   snapshot.executablePaths.end());
    return snapshot;
}

RunningAppsSnapshot captureSnapshot() { return snapshotOf(RunningProcesses::listOwn()); }

RunningAppsSnapshot captureSnapshot(const QString& procRoot) {
    return snapshotOf(RunningProcesses::list(procRoot, std::nullopt));
}

bool runsUnderName(const RunningAppsSnapshot& snapshot, const QString& name) {
    const QString lower = name.toLower();
    return snapshot.bundleIDs.contains(name) || snapshot.bundleIDs.contains(lower) ||
           snapshot.appNamesLower.contains(lower);
}

BusyPlaces::BusyPlaces(const RunningAppsSnapshot& snapshot, const QList<XdgHomes>& homes)
    : snapshot_(snapshot) {
    // Nothing runs: nothing is held, and nothing needs listing.
    if (snapshot.bundleIDs.isEmpty() && snapshot.appNamesLower.isEmpty() && snapshot.executablePaths.isEmpty()) return;
    places_ = DesktopPlaceRules::heldPlaces(snapshot, homes);
    std::sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) {
        return a.path < b.path || (a.path == b.path && a.rank < b.rank);
    });
    DesktopPlaceRules::NamedFolders folders = DesktopPlaceRules::namedFolders(homes);
    byAnyName_ = std::move(folders.byAnyName);
    byId_ = std::move(folders.byId);
    entries_ = std::move(folders.entries);
}

std::optional<QString> BusyPlaces::ownerMeeting(const QString& path) const {
    if (places_.empty() || path.isEmpty()) return std::nullopt;
    const Place* best = nullptr;
    const auto consider = [&best](const Place& place) {
        if (best == nullptr || place.rank < best->rank) best = &place;
    };
    const auto byPath = [](const Place& place, QStringView p) { return QStringView(place.path) < p; };
    // The path itself and every folder above it.
    qsizetype end = path.size();
    while (true) {
        const QStringView prefix = QStringView(path).left(end);
        for (auto it = std::lower_bound(places_.cbegin(), places_.cend(), prefix, byPath);
             it != places_.cend() && QStringView(it->path) == prefix; ++it) {
            consider(*it);
        }
        if (end <= 1) break;
        const qsizetype slash = path.lastIndexOf(u'/', end - 1);
        if (slash < 0) break;
        end = slash == 0 ? 1 : slash;  // "/" itself last
    }
    // Everything inside it.
    const QString inside = path.endsWith(u'/') ? path : path + u'/';
    for (auto it = std::lower_bound(places_.cbegin(), places_.cend(), QStringView(inside), byPath);
         it != places_.cend() && it->path.startsWith(inside); ++it) {
        consider(*it);
    }
    if (best == nullptr) return std::nullopt;
    return best->owner;
}

std::optional<QString> BusyPlaces::namedOwnerAbove(const QString& path) const {
    return DesktopPlaceRules::namedOwnerAbove(path, snapshot_, {byAnyName_, byId_, entries_});
}

std::optional<QString> busyOwnerApp(const QUrl& location, const BusyPlaces& busy) {
    const QString p = location.toLocalFile();
    const QString l = p.toLower();

    if (isUpdaterPath(l)) return std::nullopt;

    const RunningAppsSnapshot& snapshot = busy.snapshot();
    for (const OwnerRule& rule : namedOwnerRules()) {
        if (rule.pathTest(p, l) && rule.runningTest(snapshot)) return QString::fromUtf8(rule.answer);
    }

    if (p.contains(l1("/Library/Caches/")) || p.contains(l1("/Library/Containers/"))) {
        const QString c = Paths::lastPathComponent(p);
        if (runsUnderName(snapshot, c)) return c;
    }

    const QString standardized = Paths::standardizedPath(p);
    if (auto owner = busy.ownerMeeting(standardized)) return owner;
    if (auto owner = busy.namedOwnerAbove(standardized)) return owner;

    if (Paths::pathExtension(p) == l1("app")) {
        const auto id = BundleInfo::bundleIdentifier(p);
        if (id && snapshot.bundleIDs.contains(*id)) {
            const QString file = Paths::lastPathComponent(p);
            return file.left(file.size() - 4);
        }
    }
    return std::nullopt;
}

std::optional<QString> busyOwnerApp(const QUrl& location, const RunningAppsSnapshot& snapshot,
                                    const QList<XdgHomes>& homes) {
    return busyOwnerApp(location, BusyPlaces(snapshot, homes));
}

}  // namespace RunningAppGuard
