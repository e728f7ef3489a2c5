#include "core/guard/RunningAppGuard.h"

#include <algorithm>
#include <functional>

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

std::optional<QString> busyOwnerApp(const QUrl& location, const RunningAppsSnapshot& snapshot,
                                    const QList<XdgHomes>& homes) {
    const QString p = location.toLocalFile();
    const QString l = p.toLower();

    if (isUpdaterPath(l)) return std::nullopt;

    for (const OwnerRule& rule : namedOwnerRules()) {
        if (rule.pathTest(p, l) && rule.runningTest(snapshot)) return QString::fromUtf8(rule.answer);
    }

    if (p.contains(l1("/Library/Caches/")) || p.contains(l1("/Library/Containers/"))) {
        const QString c = Paths::lastPathComponent(p);
        if (snapshot.bundleIDs.contains(c) || snapshot.bundleIDs.contains(c.toLower()) ||
            snapshot.appNamesLower.contains(c.toLower())) {
            return c;
        }
    }

    if (auto owner = DesktopPlaceRules::ownerOf(Paths::standardizedPath(p), snapshot, homes)) return owner;

    if (Paths::pathExtension(p) == l1("app")) {
        const auto id = BundleInfo::bundleIdentifier(p);
        if (id && snapshot.bundleIDs.contains(*id)) {
            const QString file = Paths::lastPathComponent(p);
            return file.left(file.size() - 4);
        }
    }
    return DesktopPlaceRules::heldExecutable(Paths::standardizedPath(p), snapshot);
}

}  // namespace RunningAppGuard
