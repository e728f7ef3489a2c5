#include "rules/conventions/RunningNote.h"

#include "rules/conventions/SafetyVocabulary.h"

namespace RunningNote {

BiText quitFirstOrConfirm(const QString& app) {
    return BiText(app + QStringLiteral(" is running — quit ") + app + QStringLiteral(" first or confirm manually"),
                  app + QStringLiteral(" 正在运行 — 请先退出软件或确认后再清理"),
                  app + QStringLiteral(" は実行中です — 先に終了するか、手動で確認してください"));
}

void markBusy(QList<CandidateLocation>& candidates, const CardRoots& roots,
              const RunningAppGuard::RunningAppsSnapshot& running) {
    const RunningAppGuard::BusyPlaces busy(running, {roots.xdg});
    for (CandidateLocation& candidate : candidates) {
        const auto owner = RunningAppGuard::busyOwnerApp(QUrl::fromLocalFile(candidate.path), busy);
        if (!owner) continue;
        candidate.texts.note = quitFirstOrConfirm(*owner);
        candidate.texts.safety = SafetyVocabulary::activeAppQuitFirst;
        candidate.defaultOn = false;
    }
}

}  // namespace RunningNote
