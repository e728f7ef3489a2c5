#include "workspaces/shared/PathShortening.h"

#include <QStringList>
#include <algorithm>

namespace {

const QString kPathEllipsis = QStringLiteral("…");

bool isSharedFolder(const QString& component) {
    static const QStringList shared{QStringLiteral("~"),      QStringLiteral(""),      QStringLiteral(".cache"),
                                    QStringLiteral(".config"), QStringLiteral(".local"), QStringLiteral("share"),
                                    QStringLiteral("state"),  QStringLiteral(".var"),  QStringLiteral("app"),
                                    QStringLiteral("snap"),   QStringLiteral("home")};
    return shared.contains(component);
}

// `text` cut in its middle to at most `width`, at least its first and last letter and the ellipsis.
QString cutComponentMiddle(const QString& text, qreal width, const std::function<qreal(const QString&)>& advance) {
    if (advance(text) <= width || text.size() <= 2) return text;
    // Keep as many letters of each end as fit, the start one ahead.
    qsizetype keep = text.size() - 1;
    while (keep > 2) {
        const qsizetype head = (keep + 1) / 2;
        const QString cut = text.left(head) + kPathEllipsis + text.right(keep - head);
        if (advance(cut) <= width) return cut;
        --keep;
    }
    return text.left(1) + kPathEllipsis + text.right(1);
}

}  // namespace

QString shortenedPath(const QString& path, qreal width, const std::function<qreal(const QString&)>& advance) {
    if (advance(path) <= width) return path;
    QStringList parts = path.split(u'/');
    const qsizetype count = parts.size();
    if (count < 3) return cutComponentMiddle(path, width, advance);

    // The application's folder, and where the tail of the last two components starts.
    qsizetype app = 0;
    while (app < count && isSharedFolder(parts[app])) ++app;
    const qsizetype tail = count - 2;
    if (app >= tail) app = -1;  // no folder of its own before the tail: only the tail is kept whole

    // Each component kept (true) or folded into an ellipsis with its neighbours that are not.
    QList<bool> kept(count, true);
    const auto joined = [&] {
        QStringList shown;
        bool folded = false;
        for (qsizetype i = 0; i < count; ++i) {
            if (kept[i]) {
                shown << parts[i];
                folded = false;
            } else if (!folded) {
                shown << kPathEllipsis;
                folded = true;
            }
        }
        return shown.join(u'/');
    };
    // The components between the application's folder and the tail.
    for (qsizetype i = std::max<qsizetype>(app + 1, 0); i < tail; ++i) {
        if (app >= 0 || i > 0) kept[i] = false;
    }
    if (advance(joined()) <= width) return joined();
    // The shared folders before it ("~/.cache").
    for (qsizetype i = 0; i < std::max<qsizetype>(app, 0); ++i) kept[i] = false;
    if (advance(joined()) <= width) return joined();
    // Then the profile, the application's folder and the last folder are cut in their middles, each to
    // what the others leave it, the last folder only when the others alone do not make room.
    const QList<qsizetype> cutOrder = app >= 0 ? QList<qsizetype>{tail, app, count - 1} : QList<qsizetype>{tail, count - 1};
    for (const qsizetype index : cutOrder) {
        const QString whole = parts[index];
        parts[index] = QString();
        const qreal others = advance(joined());
        parts[index] = cutComponentMiddle(whole, std::max<qreal>(width - others, 0), advance);
        if (advance(joined()) <= width) return joined();
    }
    const QString shown = joined();
    return advance(shown) <= width ? shown : cutComponentMiddle(shown, width, advance);
}

QStringList wrappedPath(const QString& path, qreal width, const std::function<qreal(const QString&)>& advance) {
    if (advance(path) <= width) return {path};
    const QStringList parts = path.split(u'/');
    const qsizetype count = parts.size();
    qsizetype app = 0;
    while (app < count && isSharedFolder(parts[app])) ++app;
    const qsizetype tail = count - 2;
    if (count < 3 || app >= tail) {
        // No folder of its own before the last two: as many leading components as fit, then the rest.
        qsizetype split = 1;
        while (split < count - 1 && advance(QStringList(parts.mid(0, split + 1)).join(u'/') + u'/') <= width) ++split;
        const QString first = QStringList(parts.mid(0, split)).join(u'/') + u'/';
        return {shortenedPath(first, width, advance), shortenedPath(QStringList(parts.mid(split)).join(u'/'), width, advance)};
    }
    // The first line: the way to the application's folder and that folder, without the home's shared
    // folders when they do not fit, and the folders after it while they fit.
    QString first = QStringList(parts.mid(0, app + 1)).join(u'/') + u'/';
    if (advance(first) > width) first = kPathEllipsis + u'/' + parts[app] + u'/';
    if (advance(first) > width) first = cutComponentMiddle(parts[app], width - advance(kPathEllipsis + QStringLiteral("//")), advance);
    if (!first.endsWith(u'/')) first = kPathEllipsis + u'/' + first + u'/';
    qsizetype next = app + 1;
    while (next < tail && advance(first + parts[next] + u'/') <= width) first += parts[next++] + u'/';
    // The second line: the rest of the folders before the profile when they fit, else "…"; then the
    // profile and the last folder, the profile cut in its middle before the last folder when they must be.
    const QString rest = QStringList(parts.mid(tail)).join(u'/');
    const QString between = QStringList(parts.mid(next, tail - next)).join(u'/');
    QString second = between.isEmpty() ? rest : between + u'/' + rest;
    if (advance(second) > width && !between.isEmpty()) second = kPathEllipsis + u'/' + rest;
    if (advance(second) > width) {
        const QString lead = between.isEmpty() ? QString() : kPathEllipsis + u'/';
        const QString last = parts[count - 1];
        const QString profile = cutComponentMiddle(parts[tail], width - advance(lead + u'/' + last), advance);
        second = lead + profile + u'/' + last;
        if (advance(second) > width) second = cutComponentMiddle(second, width, advance);
    }
    return {first, second};
}
