#include "rules/bloat/ProjectActivity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>

#include "rules/bloat/BloatRules.h"

namespace ExtendedRulesEngine {

namespace {

// The files of a project folder looked at, each with one stat (links followed, as an existence
// test would): whether it exists and when it was last modified.
class ProjectFolder {
public:
    explicit ProjectFolder(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {}
    ~ProjectFolder() {
        if (fd_ >= 0) ::close(fd_);
    }
    ProjectFolder(const ProjectFolder&) = delete;
    ProjectFolder& operator=(const ProjectFolder&) = delete;

    // Modification date of a file inside the folder; none when it does not exist or cannot be read.
    std::optional<Date> modified(const char* relative) const {
        struct stat st;
        if (fd_ < 0 || ::fstatat(fd_, relative, &st, 0) != 0) return std::nullopt;
        return Date::fromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    }
    bool has(const char* relative) const { return modified(relative).has_value(); }

    std::optional<Date> ownModified() const {
        struct stat st;
        if (fd_ < 0 || ::fstat(fd_, &st) != 0) return std::nullopt;
        return Date::fromUnix(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
    }

private:
    int fd_;
};

enum class Kind { web, pythonEnv, pytestCache, pods, cargoTarget, swiftBuild, dist, unknown };

Kind kindOf(const QString& name) {
    if (name == u"node_modules" || name == u".next" || name == u".turbo" || name == u".nuxt" ||
        name == u".svelte-kit") {
        return Kind::web;
    }
    if (name == u".venv" || name == u"venv") return Kind::pythonEnv;
    if (name == u".pytest_cache") return Kind::pytestCache;
    if (name == u"Pods") return Kind::pods;
    if (name == u"target") return Kind::cargoTarget;
    if (name == u".build") return Kind::swiftBuild;
    if (name == u"dist") return Kind::dist;
    return Kind::unknown;
}

}  // namespace

ProjectActivity evaluateProjectActivity(const QUrl& parentDir, const QString& artifactName, Date now) {
    const ProjectFolder project(parentDir.toLocalFile());

    // Every manifest and lock file the decision needs is also an activity file, so this one pass of
    // stats answers both questions.
    std::optional<Date> latest;
    bool present[BloatRules::activityFiles.size()] = {};
    for (size_t i = 0; i < BloatRules::activityFiles.size(); ++i) {
        const std::optional<Date> date = project.modified(BloatRules::activityFiles[i]);
        present[i] = date.has_value();
        if (date && (!latest || *date > *latest)) latest = date;
    }
    const auto has = [&](const char* name) {
        for (size_t i = 0; i < BloatRules::activityFiles.size(); ++i) {
            if (std::strcmp(BloatRules::activityFiles[i], name) == 0) return present[i];
        }
        return project.has(name);
    };

    const Date reference = latest ? *latest : project.ownModified().value_or(now);
    const double idleSeconds = std::max(0.0, now.secondsSince(reference));
    const bool idle = idleSeconds >= BloatRules::idleThresholdSeconds;

    ProjectActivity result;
    result.days = static_cast<int>(std::min(std::trunc(idleSeconds / BloatRules::secondsPerDay),
                                            static_cast<double>(INT_MAX)));

    switch (kindOf(artifactName)) {
    case Kind::web:
        result.hasManifest = has("package.json");
        if (has("pnpm-lock.yaml")) {
            result.cmd = QStringLiteral("pnpm install");
        } else if (has("yarn.lock")) {
            result.cmd = QStringLiteral("yarn install");
        } else {
            result.cmd = artifactName == u"node_modules" ? QStringLiteral("npm install")
                                                         : QStringLiteral("npm run build");
        }
        result.autoSelect = result.hasManifest && idle;
        break;
    case Kind::pythonEnv:
        result.hasManifest = has("pyproject.toml") || has("requirements.txt");
        if (has("uv.lock")) {
            result.cmd = QStringLiteral("uv sync");
        } else if (has("pyproject.toml")) {
            result.cmd = QStringLiteral("pip install -e .");
        } else {
            result.cmd = QStringLiteral("pip install -r requirements.txt");
        }
        result.autoSelect = result.hasManifest && idle;
        break;
    case Kind::pytestCache:
        result.hasManifest = true;
        result.cmd = QStringLiteral("pytest");
        result.autoSelect = true;
        break;
    case Kind::pods:
        result.hasManifest = has("Podfile");
        result.cmd = QStringLiteral("pod install");
        result.autoSelect = result.hasManifest && idle;
        break;
    case Kind::cargoTarget:
        result.hasManifest = has("Cargo.toml");
        result.cmd = QStringLiteral("cargo build");
        result.autoSelect = result.hasManifest && idle;
        break;
    case Kind::swiftBuild:
        result.hasManifest = has("Package.swift");
        result.cmd = QStringLiteral("swift build");
        result.autoSelect = result.hasManifest && idle;
        break;
    case Kind::dist:
        result.hasManifest = has("package.json");
        result.cmd = QStringLiteral("npm run build");
        result.autoSelect = false;
        break;
    case Kind::unknown:
        break;
    }
    // Without its manifest nothing rebuilds the folder: no command is offered that could not work.
    if (!result.hasManifest) result.cmd.clear();
    return result;
}

ProjectActivity evaluateProjectActivity(const QUrl& parentDir, const QString& artifactName) {
    return evaluateProjectActivity(parentDir, artifactName, Date::now());
}

}  // namespace ExtendedRulesEngine
