#include "workspaces/inspector/InspectorModel.h"

#include "clean/batches/PurgeBatches.h"
#include "platform/names/CommandOperandNames.h"
#include "core/text/DiskFormat.h"
#include "core/text/DefaultLocale.h"
#include "language/DisplayText.h"
#include "language/WindowTexts.h"
#include "workspaces/dev/DevDuplicatesModel.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/shared/InspectorPathRow.h"

namespace {

// An engine's stored text in the window's language, as this desktop shows it.
QString inLanguage(AppLanguage language, const QString& stored) {
    return displayText(language == AppLanguage::zhHant ? DefaultLocale::toTraditional(stored) : stored, language);
}

}  // namespace

InspectedItem shownInspectedItem(const InspectedItem& stored, const InspectorLists& lists) {
    return std::visit(
        [&](const auto& value) -> InspectedItem {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, SafeCacheRuleCard>) return {liveLookup(lists.ruleCards, value)};
            if constexpr (std::is_same_v<T, ProjectBloatItem>) return {liveLookup(lists.projectBloats, value)};
            if constexpr (std::is_same_v<T, DuplicateFileGroup>) return {liveLookup(lists.duplicateGroups, value)};
            if constexpr (std::is_same_v<T, InstalledAppItem>) return {liveLookup(lists.installedApps, value)};
            if constexpr (std::is_same_v<T, LargeFileItem>) return {value};
        },
        stored.payload);
}

LargeFileVerification largeFileVerificationTexts(AppLanguage language, const LargeFileItem& file) {
    LargeFileVerification texts;
    const WindowTexts words{language};
    texts.badge = displayText(words.localizeVerdict(file.verificationBadge), language);
    texts.reason = displayText(words.localizeVerdict(file.verificationReason), language);
    texts.badgeIsEmerald = file.isSelected;
    if (file.isCloneCandidate) texts.cloneNote = InspectorTexts::cloneNote(language);
    return texts;
}

QString rebuildLine(AppLanguage language, const ProjectBloatItem& folder) {
    if (folder.rebuildCommand.isEmpty()) return DevTexts::noRebuildText(language);
    return InspectorTexts::rebuildWord(language) + QStringLiteral(": ") + folder.rebuildCommand;
}

QString appSizeLine(AppLanguage language, const InstalledAppItem& app) {
    if (app.appSizeBytes >= 1) {
        QString line = InspectorTexts::appWord(language) + QLatin1Char(' ') + DiskFormat::bytes(app.appSizeBytes) +
                       QStringLiteral(" · ") + InspectorTexts::leftoverWord(language) + QLatin1Char(' ') +
                       DiskFormat::bytes(app.orphanSizeBytes);
        if (app.leftoverSizeBytes > 0) {
            line += QStringLiteral(" · ") + InspectorTexts::dataWord(language) + QLatin1Char(' ') +
                    DiskFormat::bytes(app.leftoverSizeBytes);
        }
        return line;
    }
    return app.bundleId + QStringLiteral(" · ") + DiskFormat::bytes(app.orphanSizeBytes);
}

bool showsBundleRow(const InstalledAppItem& app) { return app.appSizeBytes > 0; }

QString appOriginLine(AppLanguage language, const InstalledAppItem& app) {
    if (app.isUninstalledOrphan) return {};
    switch (app.origin) {
    case AppOrigin::systemPackage:
        return app.packageName.isEmpty() ? InspectorTexts::originSystem(language)
                                         : InspectorTexts::originDebianPackage(language, app.packageName);
    case AppOrigin::flatpakUser: return InspectorTexts::originFlatpakUser(language);
    case AppOrigin::flatpakSystem: return InspectorTexts::originFlatpakSystem(language);
    case AppOrigin::snap: return InspectorTexts::originSnap(language);
    case AppOrigin::appImage: return InspectorTexts::originAppImage(language);
    case AppOrigin::userLocal: return InspectorTexts::originUserLocal(language);
    case AppOrigin::bundle:
    case AppOrigin::cacheFolder: return {};
    }
    return {};
}

QString appRemovalCommand(const InstalledAppItem& app) {
    // A command to copy: the name, read from the home or the package database, always after "--", and a
    // Flatpak id only when it is one (a name that is not cannot be trusted to mean one application).
    const QString operand = QStringLiteral(" -- ") + app.packageName;
    // A Flatpak of this user's: the very command a full removal runs.
    if (app.isRemovedByCommand()) return PurgeBatches::commandText(PurgeBatches::removalCommandFor(app));
    if (app.isUninstalledOrphan || app.offersRemoval() || app.packageName.isEmpty()) return {};
    const bool flatpakId = CommandOperandNames::isFlatpakAppId(app.packageName);
    switch (app.origin) {
    case AppOrigin::systemPackage: return QStringLiteral("sudo apt remove") + operand;
    case AppOrigin::flatpakUser: return flatpakId ? QStringLiteral("flatpak uninstall --user") + operand : QString();
    case AppOrigin::flatpakSystem: return flatpakId ? QStringLiteral("flatpak uninstall") + operand : QString();
    case AppOrigin::snap: return QStringLiteral("sudo snap remove") + operand;
    default: return {};
    }
}

QString appNoRemovalNote(AppLanguage language, const InstalledAppItem& app) {
    if (app.isRemovedByCommand()) return InspectorTexts::removalRunsCommand(language);
    if (app.offersRemoval()) return {};
    if (app.origin == AppOrigin::cacheFolder) return InspectorTexts::removalNoApplication(language);
    const bool flatpak = app.origin == AppOrigin::flatpakUser || app.origin == AppOrigin::flatpakSystem;
    if (flatpak && !CommandOperandNames::isFlatpakAppId(app.packageName)) return InspectorTexts::removalMalformedId(language);
    if (appRemovalCommand(app).isEmpty()) return InspectorTexts::removalOutsideHome(language);
    return InspectorTexts::removalByCommand(language);
}

SubItemBlock subItemBlock(AppLanguage language, const CacheSubItem& subItem) {
    SubItemBlock block;
    block.showsCheckbox = !subItem.isReadOnlyGuidance;
    block.isChecked = subItem.isSelected;
    block.name = WindowTexts{language}.localizeSubItemName(subItem.name);
    block.size = DiskFormat::bytes(subItem.sizeBytes);
    block.sizeIsEmerald = subItem.isSelected;
    block.note = inLanguage(language, subItem.note);
    block.noteIsAmber = !subItem.isSafeDefault;
    if (subItem.isReadOnlyGuidance && subItem.copyableCommand) {
        block.copyLabel = InspectorTexts::copyCommandLabel(language) + QStringLiteral(": ") + *subItem.copyableCommand;
    }
    return block;
}

bool differsOnlyInSelection(const SafeCacheRuleCard& shown, const SafeCacheRuleCard& next) {
    if (shown.subItems.size() != next.subItems.size()) return false;
    SafeCacheRuleCard unselected = next;
    for (qsizetype i = 0; i < unselected.subItems.size(); ++i) {
        unselected.subItems[i].isSelected = shown.subItems[i].isSelected;
    }
    return unselected == shown;
}

QString copiedCommandBanner(AppLanguage language, const QString& command) {
    return InspectorTexts::copiedCommandPrefix(language) + command;
}

QString duplicateBadgeText(AppLanguage language, const DuplicateFileGroup& group) {
    return QStringLiteral("SHA-256 · ") + InspectorTexts::upToPrefix(language) + QLatin1Char(' ') +
           DiskFormat::bytes(group.reclaimableBytes());
}

DuplicateMemberBlock duplicateMemberBlock(AppLanguage language, const DuplicateFileMember& member,
                                          const QString& homePath) {
    DuplicateMemberBlock block;
    block.isKept = member.isLockedOriginal;
    block.symbol = block.isKept ? QStringLiteral("lock.shield.fill") : QStringLiteral("trash.slash.fill");
    block.role = block.isKept ? InspectorTexts::keptOriginalRole(language) : InspectorTexts::redundantCloneRole(language);
    block.size = DiskFormat::bytes(member.sizeBytes);
    // The one home-folder rule of every path row: "~" only where the home path leads the path.
    block.path = displayPathWithTilde(member.url.toLocalFile(), homePath);
    block.showsKeepButton = !block.isKept;
    return block;
}

PreviewFrameBranch previewFrameBranch(const QUrl& url, bool hasPlayer) {
    return hasPlayer && isPlayableMediaPath(url.toLocalFile()) ? PreviewFrameBranch::player
                                                               : PreviewFrameBranch::thumbnail;
}
