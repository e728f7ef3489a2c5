#include <gtest/gtest.h>

#include <QStringList>

#include "HomeFixture.h"
#include "rules/bloat/ProjectActivity.h"

using ExtendedRulesEngine::evaluateProjectActivity;
using ExtendedRulesEngine::ProjectActivity;

namespace ExtendedRulesEngine {
void PrintTo(const ProjectActivity& a, std::ostream* os) {
    *os << "{days " << a.days << ", manifest " << a.hasManifest << ", cmd \"" << a.cmd.toStdString()
        << "\", auto " << a.autoSelect << "}";
}
}  // namespace ExtendedRulesEngine

namespace {

constexpr double kDay = 86400.0;
const Date kNow{800'000'000.0};

Date ago(double seconds) { return Date{kNow.secondsSince2001 - seconds}; }

class ProjectActivityTest : public ::testing::Test {
protected:
    HomeFixture home;

    // A project folder holding `files` (".git/index" style paths allowed), all modified at `when`,
    // the folder itself included.
    QString project(const QString& name, const QStringList& files, Date when) {
        const QString folder = home.mkdir(QStringLiteral("Developer/") + name);
        for (const QString& file : files) {
            home.writeFile(QStringLiteral("Developer/") + name + u'/' + file, 16, 'x', when);
        }
        home.setModified(QStringLiteral("Developer/") + name, when);
        return folder;
    }

    ProjectActivity evaluate(const QString& folder, const QString& artifact) {
        return evaluateProjectActivity(QUrl::fromLocalFile(folder), artifact, kNow);
    }
};

}  // namespace

TEST_F(ProjectActivityTest, CommandAndManifestFollowTheFilesNextToTheArtifact) {
    struct Case {
        const char* artifact;
        QStringList files;
        bool hasManifest;
        const char* cmd;
    };
    const Case cases[] = {
        {"node_modules", {"package.json", "pnpm-lock.yaml", "yarn.lock"}, true, "pnpm install"},
        {"node_modules", {"package.json", "yarn.lock", "package-lock.json"}, true, "yarn install"},
        {"node_modules", {"package.json", "package-lock.json"}, true, "npm install"},
        {"node_modules", {"yarn.lock"}, false, ""},
        {".next", {"package.json"}, true, "npm run build"},
        {".turbo", {"package.json", "yarn.lock"}, true, "yarn install"},
        {".nuxt", {"package.json", "pnpm-lock.yaml"}, true, "pnpm install"},
        {".svelte-kit", {}, false, ""},
        {".venv", {"uv.lock"}, false, ""},
        {".venv", {"pyproject.toml", "uv.lock"}, true, "uv sync"},
        {"venv", {"pyproject.toml", "requirements.txt"}, true, "pip install -e ."},
        {"venv", {"requirements.txt"}, true, "pip install -r requirements.txt"},
        {".venv", {"package.json"}, false, ""},
        {".pytest_cache", {}, true, "pytest"},
        {"Pods", {"Podfile"}, true, "pod install"},
        {"Pods", {"package.json"}, false, ""},
        {"target", {"Cargo.toml", "Cargo.lock"}, true, "cargo build"},
        {"target", {"Cargo.lock"}, false, ""},
        {".build", {"Package.swift"}, true, "swift build"},
        {".build", {"Cargo.toml"}, false, ""},
        {"dist", {"package.json", "pnpm-lock.yaml"}, true, "npm run build"},
        {"dist", {}, false, ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString name = QStringLiteral("p") + QString::number(n++);
        for (const bool idle : {true, false}) {
            const Date when = idle ? ago(20 * kDay) : ago(2 * kDay);
            const QString folder = project(name + (idle ? u'i' : u'a'), c.files, when);
            const ProjectActivity got = evaluate(folder, QString::fromLatin1(c.artifact));
            const QString artifact = QString::fromLatin1(c.artifact);
            const bool autoSelect = artifact == u".pytest_cache" || (artifact != u"dist" && c.hasManifest && idle);
            EXPECT_EQ(got, (ProjectActivity{idle ? 20 : 2, c.hasManifest, QString::fromLatin1(c.cmd), autoSelect}))
                << c.artifact << " with " << c.files.join(u',').toStdString() << (idle ? " idle" : " active");
        }
    }
}

TEST_F(ProjectActivityTest, IdleFromExactlyFourteenDays) {
    struct Case {
        double idleSeconds;
        int days;
        bool autoSelect;
    };
    const Case cases[] = {
        {14 * kDay, 14, true},
        {14 * kDay - 1, 13, false},
        {kDay - 1, 0, false},
        {-5 * kDay, 0, false},  // a date in the future counts as today
        {400 * kDay + 0.5, 400, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString folder = project(QStringLiteral("t") + QString::number(n++), {"package.json"}, ago(c.idleSeconds));
        const ProjectActivity got = evaluate(folder, QStringLiteral("node_modules"));
        EXPECT_EQ(got.days, c.days) << c.idleSeconds;
        EXPECT_EQ(got.autoSelect, c.autoSelect) << c.idleSeconds;
    }
}

TEST_F(ProjectActivityTest, NewestActivityFileSetsTheDate) {
    // Each activity file in turn is the newest one; the others are old.
    const QStringList activity{".git/index", ".git/HEAD", ".git/FETCH_HEAD", "package.json", "pnpm-lock.yaml",
                               "package-lock.json", "yarn.lock", "Cargo.toml", "Cargo.lock", "pyproject.toml",
                               "uv.lock", "requirements.txt", "Package.swift"};
    for (qsizetype i = 0; i < activity.size(); ++i) {
        const QString name = QStringLiteral("n") + QString::number(i);
        const QString folder = project(name, activity, ago(90 * kDay));
        home.setModified(QStringLiteral("Developer/") + name + u'/' + activity[i], ago(3 * kDay));
        EXPECT_EQ(evaluate(folder, QStringLiteral("target")).days, 3) << activity[i].toStdString();
    }
    // Files that are not activity files do not count, however new.
    const QString folder = project(QStringLiteral("other"), {"Cargo.toml"}, ago(30 * kDay));
    home.writeFile(QStringLiteral("Developer/other/src/main.rs"), 10, 'x', ago(kDay));
    home.writeFile(QStringLiteral("Developer/other/Podfile"), 10, 'x', ago(kDay));
    EXPECT_EQ(evaluate(folder, QStringLiteral("target")).days, 30);
}

TEST_F(ProjectActivityTest, FallsBackToTheFolderDateThenToNow) {
    const QString quiet = project(QStringLiteral("quiet"), {"Podfile", "README.md"}, ago(kDay));
    home.setModified(QStringLiteral("Developer/quiet"), ago(40 * kDay));
    EXPECT_EQ(evaluate(quiet, QStringLiteral("Pods")), (ProjectActivity{40, true, QStringLiteral("pod install"), true}));

    const QString missing = home.path(QStringLiteral("Developer/gone"));
    EXPECT_EQ(evaluate(missing, QStringLiteral("node_modules")),
              (ProjectActivity{0, false, QString(), false}));
    EXPECT_EQ(evaluate(missing, QStringLiteral(".pytest_cache")),
              (ProjectActivity{0, true, QStringLiteral("pytest"), true}));
}

TEST_F(ProjectActivityTest, LinkedManifestCountsAndBrokenLinkDoesNot) {
    const QString target = home.writeFile(QStringLiteral("Shared/Cargo.toml"), 10, 'x', ago(30 * kDay));
    const QString linked = project(QStringLiteral("linked"), {}, ago(30 * kDay));
    home.symlink(target, QStringLiteral("Developer/linked/Cargo.toml"));
    home.setModified(QStringLiteral("Developer/linked"), ago(30 * kDay));
    EXPECT_TRUE(evaluate(linked, QStringLiteral("target")).hasManifest);

    const QString broken = project(QStringLiteral("broken"), {}, ago(30 * kDay));
    home.symlink(home.path(QStringLiteral("Shared/none")), QStringLiteral("Developer/broken/Cargo.toml"));
    EXPECT_FALSE(evaluate(broken, QStringLiteral("target")).hasManifest);
}
