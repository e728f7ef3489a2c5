#include "scanner/StorageScanner.h"

#include <QPointer>
#include <algorithm>

#include "clean/batches/PurgeBatches.h"
#include "scan/keep/KeepPolicy.h"

// The purge commands only read the lists: the batch is a copy of the selection of this moment, and the
// lists change only when the engine reports what it cleaned.

namespace {

bool isIntact(const DuplicateFileGroup& group) { return KeepPolicy::hasIntactLockedOriginal(group); }

// What a full removal's banner counts: the files and folders it moves (a program, its launcher, each data
// folder), never applications, of the one application named or of how many there are.
LanguageTexts appRemovalLabel(const QList<InstalledAppItem>& apps) {
    QStringList names;
    for (const InstalledAppItem& app : apps) {
        if (app.isSelected) names << app.name;
    }
    if (names.size() == 1) {
        const QString& name = names.first();
        return {QStringLiteral("files & folders of ") + name, name + QStringLiteral(" 的文件与文件夹"),
                name + QStringLiteral(" 的檔案與資料夾"), name + QStringLiteral(" のファイルとフォルダ")};
    }
    const QString n = QString::number(names.size());
    return {QStringLiteral("files & folders of ") + n + QStringLiteral(" apps"),
            n + QStringLiteral(" 个应用的文件与文件夹"), n + QStringLiteral(" 個應用的檔案與資料夾"),
            n + QStringLiteral(" 個のアプリのファイルとフォルダ")};
}

}  // namespace

void StorageScanner::submitPurgeBatch(const PurgeBatches::Batch& batch, const QString& label,
                                         std::function<void(StorageScanner&, const QSet<QString>&)> prune) {
    // The callback may run after the window has let the scanner go; then there is nothing to prune.
    QPointer<StorageScanner> self(this);
    const QHash<QString, QString> coveredBy = batch.coveredBy;
    executeAnimatedPurge(batch.items, label, [self, coveredBy, prune = std::move(prune)](QSet<QString> cleaned) {
        if (!self) return;
        prune(*self, PurgeBatches::withCoveredPaths(cleaned, coveredBy));
    });
}

void StorageScanner::purgeSelectedSafeCaches() {
    const PurgeBatches::Batch batch = PurgeBatches::buildSafeCacheBatch(ruleCards_);
    if (batch.isEmpty()) return;
    submitPurgeBatch(batch, bi(QStringLiteral("cache items"), QStringLiteral("缓存项"), std::nullopt, QStringLiteral("キャッシュ項目")),
                     [](StorageScanner& s, const QSet<QString>& cleaned) { s.pruneCleaned(cleaned, {.ruleCards = true}); });
}

void StorageScanner::purgeSelectedProjectBloats() {
    const PurgeBatches::Batch batch = PurgeBatches::buildBloatBatch(projectBloats_);
    if (batch.isEmpty()) return;
    submitPurgeBatch(batch, bi(QStringLiteral("idle build artifacts"), QStringLiteral("闲置工程依赖"), std::nullopt,
                                QStringLiteral("未使用のビルド成果物")),
                     [](StorageScanner& s, const QSet<QString>& cleaned) {
                         s.pruneCleaned(cleaned, {.projectBloats = true});
                     });
}

void StorageScanner::purgeSelectedDuplicates() {
    const PurgeBatches::Batch batch =
        PurgeBatches::buildDuplicateBatch(duplicateGroups_, isIntact, lockedOriginalPaths());
    if (batch.isEmpty()) return;
    submitPurgeBatch(batch, bi(QStringLiteral("duplicate copies"), QStringLiteral("重复文件副本"), std::nullopt, QStringLiteral("重複コピー")),
                     [](StorageScanner& s, const QSet<QString>& cleaned) {
                         s.pruneCleaned(cleaned, {.duplicateGroups = true});
                     });
}

void StorageScanner::purgeSelectedLargeFiles() {
    const PurgeBatches::Batch batch = PurgeBatches::buildLargeFileBatch(largeFiles_, lockedOriginalPaths());
    if (batch.isEmpty()) return;
    submitPurgeBatch(batch, bi(QStringLiteral("large files"), QStringLiteral("大体积文件"), std::nullopt, QStringLiteral("大容量ファイル")),
                     [](StorageScanner& s, const QSet<QString>& cleaned) {
                         s.pruneCleaned(cleaned, {.largeFiles = true});
                     });
}

void StorageScanner::uninstallSelectedApps(bool cleanOrphansOnly) {
    const bool anySelected = std::any_of(installedApps_.cbegin(), installedApps_.cend(),
                                         [](const InstalledAppItem& app) { return app.isSelected; });
    if (!anySelected) return;
    // An empty batch (selected entries without anything to remove) still goes to the engine, which refuses it.
    const PurgeBatches::Batch batch = PurgeBatches::buildAppBatch(installedApps_, cleanOrphansOnly);
    const QString label = cleanOrphansOnly ? bi(QStringLiteral("associated app caches"), QStringLiteral("应用关联缓存"), std::nullopt,
                                                    QStringLiteral("アプリ関連のキャッシュ"))
                                           : appRemovalLabel(installedApps_).chosen();
    const QList<PurgeBatches::RemovalCommand> commands =
        cleanOrphansOnly ? QList<PurgeBatches::RemovalCommand>() : PurgeBatches::buildAppRemovalCommands(installedApps_);
    // A Flatpak without data to move: nothing for the engine, the command alone removes it.
    if (batch.isEmpty() && !commands.isEmpty()) {
        if (!isPurgingAnimation() && !isScanning()) runRemovalCommands(commands);
        return;
    }
    // The paths of each application's parts in the batch: one the purge left whole (it ran) keeps its
    // installation too.
    QHash<QString, QStringList> partsByApp;
    for (const PurgeItem& item : batch.items) {
        if (!item.applicationId.isEmpty()) partsByApp[item.applicationId].append(item.url.path());
    }
    submitPurgeBatch(batch, label, [cleanOrphansOnly, asked = commands, partsByApp](StorageScanner& s, const QSet<QString>& cleaned) {
        s.pruneCleanedApps(cleaned, cleanOrphansOnly);
        QList<PurgeBatches::RemovalCommand> commands = asked;
        commands.removeIf([&](const PurgeBatches::RemovalCommand& command) {
            const auto parts = partsByApp.constFind(command.appId);
            return parts != partsByApp.cend() &&
                   std::none_of(parts->cbegin(), parts->cend(), [&](const QString& path) { return cleaned.contains(path); });
        });
        // Its data is in the Trash; now Flatpak removes the application itself, once the purge has
        // published its own banner, which the command's outcome then extends.
        if (commands.isEmpty()) return;
        QMetaObject::invokeMethod(&s, [self = QPointer<StorageScanner>(&s), commands] {
            if (self) self->runRemovalCommands(commands);
        }, Qt::QueuedConnection);
    });
}

void StorageScanner::runRemovalCommands(QList<PurgeBatches::RemovalCommand> commands) {
    if (commands.isEmpty()) return;
    const PurgeBatches::RemovalCommand command = commands.takeFirst();
    const QString line = PurgeBatches::commandText(command);
    const auto finished = [self = QPointer<StorageScanner>(this), command, line, rest = commands](bool succeeded) {
        if (!self) return;
        LanguageTexts note;
        if (succeeded) {
            QList<InstalledAppItem> apps = self->installedApps_;
            apps.removeIf([&](const InstalledAppItem& app) { return app.id == command.appId; });
            self->setInstalledApps(apps);
            note = LanguageTexts(QStringLiteral("Ran ") + line + QStringLiteral(" (cannot be undone)"),
                                 QStringLiteral("已运行 ") + line + QStringLiteral("（不可撤回）"), std::nullopt,
                                 line + QStringLiteral(" を実行しました（元に戻せません）"));
        } else {
            note = LanguageTexts(QStringLiteral("Failed: ") + line, QStringLiteral("未能完成：") + line, std::nullopt,
                                 QStringLiteral("完了できませんでした：") + line);
        }
        const QString before = self->lastPurgeBanner().value_or(QString());
        const QString text = before.isEmpty() ? note.chosen() : before + QStringLiteral(" · ") + note.chosen();
        // Kept beside the purge's own banner in every language, so the window shows the whole banner again
        // in a language chosen afterwards.
        if (self->lastCleaningBanner()) {
            self->lastBannerNotes_.append(note);
            self->lastCleaningBannerText_ = text;
        }
        self->setLastPurgeBanner(text);
        self->runRemovalCommands(rest);
    };
    if (!environment_.cleaning.runCommand) return finished(false);
    environment_.cleaning.runCommand(command.program, command.arguments, finished);
}

void StorageScanner::purgeAllMasterSmartSelected() {
    const PurgeBatches::Batch batch = PurgeBatches::buildMasterBatch(ruleCards_, projectBloats_, duplicateGroups_,
                                                                     largeFiles_, isIntact, lockedOriginalPaths());
    if (batch.isEmpty()) return;
    submitPurgeBatch(batch, bi(QStringLiteral("selected items"), QStringLiteral("已勾选项目"), std::nullopt, QStringLiteral("選択した項目")),
                     [](StorageScanner& s, const QSet<QString>& cleaned) {
                         s.pruneCleaned(cleaned, {.ruleCards = true, .projectBloats = true,
                                                  .duplicateGroups = true, .largeFiles = true});
                     });
}
