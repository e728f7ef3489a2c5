#include "workspaces/inspector/XdgFallbackNote.h"

#include "language/Texts4.h"
#include "platform/Paths.h"

namespace XdgFallbackNote {

QString line(const XdgHomes::Refused& refused, AppLanguage language) {
    Texts4 text;
    switch (refused.why) {
    case XdgHomes::Refusal::outsideHome:
        text = {QStringLiteral("%1 points outside your home; %2 is used instead"),
                QStringLiteral("%1 指向主文件夹之外；已改用 %2"), QStringLiteral("%1 指向個人資料夾之外；已改用 %2"),
                QStringLiteral("%1 がホームフォルダの外を指しているため、代わりに %2 を使用しています")};
        break;
    case XdgHomes::Refusal::notRealFolder:
        text = {QStringLiteral("%1 is not a real folder (missing or a link); %2 is used instead"),
                QStringLiteral("%1 不是真实的文件夹（不存在或是链接）；已改用 %2"),
                QStringLiteral("%1 不是真實的資料夾（不存在或是連結）；已改用 %2"),
                QStringLiteral("%1 は実在するフォルダではない（存在しないかリンク）ため、代わりに %2 を使用しています")};
        break;
    case XdgHomes::Refusal::overlaps:
        text = {QStringLiteral("%1 overlaps a user folder, the Trash or another XDG folder; %2 is used instead"),
                QStringLiteral("%1 与用户文件夹、回收站或其他 XDG 文件夹重叠；已改用 %2"),
                QStringLiteral("%1 與使用者資料夾、垃圾桶或其他 XDG 資料夾重疊；已改用 %2"),
                QStringLiteral("%1 がユーザーフォルダ・ゴミ箱・他の XDG フォルダと重なるため、代わりに %2 を使用しています")};
        break;
    case XdgHomes::Refusal::userDirsUnreadable:
        text = {QStringLiteral("%1 is not followed because user-dirs.dirs could not be read whole; %2 is used instead"),
                QStringLiteral("无法完整读取 user-dirs.dirs，因此不采用 %1；已改用 %2"),
                QStringLiteral("無法完整讀取 user-dirs.dirs，因此不採用 %1；已改用 %2"),
                QStringLiteral("user-dirs.dirs を最後まで読み取れないため %1 は使わず、代わりに %2 を使用しています")};
        break;
    case XdgHomes::Refusal::userDirsUnclear:
        text = {QStringLiteral("%1 is not followed because user-dirs.dirs names a user folder in a form that cannot be read; %2 is used instead"),
                QStringLiteral("user-dirs.dirs 以无法读取的形式指定了用户文件夹，因此不采用 %1；已改用 %2"),
                QStringLiteral("user-dirs.dirs 以無法讀取的形式指定了使用者資料夾，因此不採用 %1；已改用 %2"),
                QStringLiteral("user-dirs.dirs が読み取れない形でユーザーフォルダを指定しているため %1 は使わず、代わりに %2 を使用しています")};
        break;
    }
    const QString folder = QStringLiteral("~/") + QString::fromLatin1(XdgHomes::defaultRelative(refused.folder));
    return text.pick(language).arg(QString::fromLatin1(XdgHomes::variableName(refused.folder)), folder);
}

QStringList lines(const SafeCacheRuleCard& card, const XdgHomes& homes, AppLanguage language) {
    QStringList result;
    for (const XdgHomes::Refused& refused : homes.refused) {
        const QString used = XdgHomes::defaultFolder(homes.home, refused.folder);
        for (const CacheSubItem& item : card.subItems) {
            if (!Paths::isSameOrInside(item.url.toLocalFile(), used)) continue;
            result.append(line(refused, language));
            break;
        }
    }
    return result;
}

}  // namespace XdgFallbackNote
