#include "scan/survey/SurveyRoots.h"

#include "core/text/DefaultLocale.h"
#include "platform/Paths.h"

#include <sys/stat.h>

#include <QFile>

namespace SurveyRoots {

namespace {

// Keeps each folder once, and none that lies inside another: nested user folders would otherwise list
// their large files twice.
QList<Root> withoutNested(const QList<Root>& roots) {
    QList<Root> kept;
    for (qsizetype i = 0; i < roots.size(); ++i) {
        const QString& path = roots[i].path;
        if (path.isEmpty()) continue;
        bool covered = false;
        for (qsizetype j = 0; j < roots.size() && !covered; ++j) {
            if (i == j || roots[j].path.isEmpty()) continue;
            const bool same = Paths::standardizedPath(roots[j].path) == Paths::standardizedPath(path);
            covered = same ? j < i : Paths::isSameOrInside(path, roots[j].path);
        }
        if (!covered) kept.append(roots[i]);
    }
    return kept;
}

}  // namespace

QList<Root> surveyRoots(const XdgHomes& homes) {
    using DefaultLocale::bi;
    const QString& homePath = homes.home;
    auto folder = [&](const char* key, const char* english) {
        return homes.userFolder(QString::fromLatin1(key), QString::fromLatin1(english));
    };
    const QString downloads = folder("DOWNLOAD", "Downloads");
    // Each folder is labelled by what it is, in the active language, whatever the folder is called.
    const QList<Root> roots = withoutNested({
        {bi(QStringLiteral("Desktop"), QStringLiteral("桌面"), std::nullopt, QStringLiteral("デスクトップ")),
         folder("DESKTOP", "Desktop")},
        {bi(QStringLiteral("Downloads"), QStringLiteral("下载"), std::nullopt, QStringLiteral("ダウンロード")), downloads},
        {bi(QStringLiteral("Movies"), QStringLiteral("影片"), std::nullopt, QStringLiteral("ムービー")),
         Paths::appending(homePath, QStringLiteral("Movies"))},
        {bi(QStringLiteral("Documents"), QStringLiteral("文档"), std::nullopt, QStringLiteral("ドキュメント")),
         folder("DOCUMENTS", "Documents")},
        {bi(QStringLiteral("Videos"), QStringLiteral("视频"), std::nullopt, QStringLiteral("ビデオ")), folder("VIDEOS", "Videos")},
        {bi(QStringLiteral("Pictures"), QStringLiteral("图片"), std::nullopt, QStringLiteral("ピクチャ")),
         folder("PICTURES", "Pictures")},
        {bi(QStringLiteral("Music"), QStringLiteral("音乐"), std::nullopt, QStringLiteral("ミュージック")),
         folder("MUSIC", "Music")},
    });
    // A Downloads folder the user turned off is looked for under its English name, as on a home without
    // the file.
    const QString probe = downloads.isEmpty() ? Paths::appending(homePath, QStringLiteral("Downloads")) : downloads;
    struct stat info {};
    if (::stat(QFile::encodeName(probe).constData(), &info) != 0) {
        QList<Root> withHome{{Paths::lastPathComponent(homePath), homePath}};
        return withHome + roots;
    }
    return roots;
}

}  // namespace SurveyRoots
