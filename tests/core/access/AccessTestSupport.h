#pragma once

#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>
#include <vector>

#include "HomeFixture.h"
#include "core/access/SandboxAccessManager.h"
#include "platform/UserDefaults.h"

// Counts changed() signals of a manager.
struct ChangeCounter {
    explicit ChangeCounter(SandboxAccessManager& manager) {
        QObject::connect(&manager, &SandboxAccessManager::changed, [this] { ++count; });
    }
    int count = 0;
};

// A temporary home plus its own settings file, and an access environment rooted in it whose folder
// panel answers from a script and records what it was asked.
class AccessFixture {
public:
    AccessFixture() : previousSettings_(UserDefaults::filePath()) { UserDefaults::setFilePath(home.settingsFile()); }
    ~AccessFixture() { UserDefaults::setFilePath(previousSettings_); }

    HomeFixture home;
    std::shared_ptr<std::vector<FolderPickerRequest>> panelRequests = std::make_shared<std::vector<FolderPickerRequest>>();
    std::shared_ptr<std::optional<QUrl>> panelAnswer = std::make_shared<std::optional<QUrl>>();
    std::shared_ptr<QStringList> probedHomes = std::make_shared<QStringList>();
    std::shared_ptr<bool> probeAnswer = std::make_shared<bool>(true);

    QUrl homeUrl() const { return QUrl::fromLocalFile(home.home()); }
    QUrl applicationsUrl() const { return QUrl::fromLocalFile(home.path("Applications")); }
    QUrl url(const QString& relative) const { return QUrl::fromLocalFile(home.path(relative)); }

    void answerPanel(std::optional<QUrl> folder) { *panelAnswer = std::move(folder); }

    SandboxAccessEnvironment environment(bool sandboxed) const {
        SandboxAccessEnvironment env;
        env.isSandboxed = sandboxed;
        env.realHomeURL = homeUrl();
        env.applicationsURL = applicationsUrl();
        env.picker = [requests = panelRequests, answer = panelAnswer](const FolderPickerRequest& r) {
            requests->push_back(r);
            return *answer;
        };
        env.probeFullDiskAccess = [homes = probedHomes, answer = probeAnswer](const QString& h) {
            homes->append(h);
            return *answer;
        };
        return env;
    }

private:
    QString previousSettings_;
};
