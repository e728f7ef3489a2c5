#include "window/UndoMenuState.h"

#include "language/Texts4.h"

namespace {

// The engines' reading of a language code: Japanese, Traditional, any other Chinese, else English.
QString pickByCode(const QString& code, const QString& en, const QString& zhHans, const QString& zhHant,
                   const QString& ja) {
    if (code.startsWith(QLatin1String("ja"))) return ja;
    for (const char* prefix : {"zh-hant", "zh-tw", "zh-hk", "zh-mo"}) {
        if (code.startsWith(QLatin1String(prefix))) return zhHant;
    }
    if (code.startsWith(QLatin1String("zh"))) return zhHans;
    return en;
}

}  // namespace

UndoMenuState undoMenuState(const std::optional<UndoCommandContext>& context, bool editableTextFocused,
                            const QString& activeLanguageCode) {
    const QString& code = activeLanguageCode;
    UndoMenuState state;
    state.redoTitle = pickByCode(code, QStringLiteral("Redo"), QStringLiteral("重做"), QStringLiteral("重做"),
                                 QStringLiteral("やり直す"));
    const bool editing = editableTextFocused || (context && context->isEditingText);
    if (editing) {
        state.undoTitle = pickByCode(code, QStringLiteral("Undo"), QStringLiteral("撤销"), QStringLiteral("復原"),
                                     QStringLiteral("取り消す"));
        state.undoEnabled = true;
        state.redoEnabled = true;
        return state;
    }
    if (context) {
        state.undoTitle = context->menuTitle;
        state.undoEnabled = context->canUndo;
    } else {
        state.undoTitle = pickByCode(code, QStringLiteral("Undo Last Clean"), QStringLiteral("撤回上次清理"),
                                     QStringLiteral("撤回上次清理"), QStringLiteral("前回の整理を元に戻す"));
    }
    return state;
}

QString undoContextMenuTitle(AppLanguage language) {
    switch (language) {
    case AppLanguage::zhHans:
    case AppLanguage::zhHant: return QStringLiteral("撤回上次清理");
    case AppLanguage::ja: return QStringLiteral("直前のクリーンを元に戻す");
    case AppLanguage::en: break;
    }
    return QStringLiteral("Undo Last Clean");
}

QString editMenuTitle(AppLanguage language) {
    return Texts4{QStringLiteral("Edit"), QStringLiteral("编辑"), QStringLiteral("編輯"), QStringLiteral("編集")}
        .pick(language);
}
