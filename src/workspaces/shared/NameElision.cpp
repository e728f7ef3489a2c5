#include "workspaces/shared/NameElision.h"

#include <QFontMetricsF>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <array>

namespace {

const QString kEllipsis = QStringLiteral("…");

// One piece of the name: its words, and the white space around them, which a cut keeps.
struct Piece {
    QString before, words, after;
    QString shown;  // the words as shown now
    QString text() const { return before + shown + after; }
};

Piece piece(const QString& text) {
    Piece p;
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace()) ++start;
    qsizetype end = text.size();
    while (end > start && text.at(end - 1).isSpace()) --end;
    p.before = text.left(start);
    p.words = text.mid(start, end - start);
    p.after = text.mid(end);
    p.shown = p.words;
    return p;
}

// Where the closing "(...)" of `name` starts, or -1: the name ends with ")" and its "(" is not the first
// character.
qsizetype closingGroupStart(const QString& name) {
    if (!name.endsWith(u')')) return -1;
    int depth = 0;
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        if (name.at(i) == u')') ++depth;
        if (name.at(i) == u'(' && --depth == 0) return i > 0 ? i : -1;
    }
    return -1;
}

// The words of a bracketed or parenthesised part cut in their middle, its brackets kept.
QString cutInside(const QString& words, const QFontMetricsF& metrics, qreal width) {
    if (words.size() < 3) return words;
    const QChar open = words.front();
    const QChar close = words.back();
    const qreal room = width - metrics.horizontalAdvance(open) - metrics.horizontalAdvance(close);
    QString inner = metrics.elidedText(words.mid(1, words.size() - 2), Qt::ElideMiddle, std::max<qreal>(room, 0));
    if (inner.isEmpty()) inner = kEllipsis;
    return open + inner + close;
}

QString cutMiddle(const QString& words, const QFontMetricsF& metrics, qreal width) {
    const QString cut = metrics.elidedText(words, Qt::ElideMiddle, std::max<qreal>(width, 0));
    return cut.isEmpty() ? kEllipsis : cut;
}

}  // namespace

QString elideKeepingTellingParts(const QString& name, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(name) <= width) return name;

    const qsizetype groupStart = closingGroupStart(name);
    const QString head = groupStart < 0 ? name : name.left(groupStart);
    const qsizetype open = head.indexOf(u'[');
    const qsizetype close = open < 0 ? -1 : head.indexOf(u']', open + 1);
    const bool hasProfile = open >= 0 && close > open;
    if (groupStart < 0 && !hasProfile) return cutMiddle(name, metrics, width);

    // lead [profile] middle (folder)
    enum { lead, profile, middle, folder };
    std::array<Piece, 4> pieces;
    if (hasProfile) {
        pieces[lead] = piece(head.left(open));
        pieces[profile] = piece(head.mid(open, close - open + 1));
        pieces[middle] = piece(head.mid(close + 1));
    } else {
        pieces[lead] = piece(head);
    }
    if (groupStart >= 0) pieces[folder] = piece(name.mid(groupStart));

    const auto joined = [&pieces] {
        QString text;
        for (const Piece& p : pieces) text += p.text();
        return text;
    };
    // The room left for piece `index` beside the others as they are shown now.
    const auto roomFor = [&](int index) {
        qreal others = 0;
        for (int i = 0; i < int(pieces.size()); ++i) {
            others += metrics.horizontalAdvance(i == index ? pieces[i].before + pieces[i].after : pieces[i].text());
        }
        return width - others;
    };
    // The least telling first: the words every row shares, then the rest of the name's start, then the
    // parts that tell rows apart.
    for (const int index : {int(middle), int(lead), int(profile), int(folder)}) {
        Piece& p = pieces[index];
        if (p.words.isEmpty()) continue;
        const qreal room = roomFor(index);
        if (metrics.horizontalAdvance(p.shown) <= room) break;
        if (index == middle) {
            p.shown = kEllipsis;
        } else if (index == lead) {
            // Its start names the program ("Chromi…"), which a cut in its middle would not keep whole.
            const QString cut = metrics.elidedText(p.words, Qt::ElideRight, std::max<qreal>(room, 0));
            p.shown = cut.isEmpty() ? kEllipsis : cut;
        } else {
            p.shown = cutInside(p.words, metrics, room);
        }
        if (metrics.horizontalAdvance(joined()) <= width) break;
    }
    const QString shown = joined();
    if (metrics.horizontalAdvance(shown) <= width) return shown;
    return cutMiddle(shown, metrics, width);
}

QStringList wrappedName(const QString& name, const QFont& font, qreal width, int lines) {
    const QFontMetricsF metrics(font);
    if (lines <= 1 || metrics.horizontalAdvance(name) <= width) return {elideKeepingTellingParts(name, font, width)};
    QStringList shown;
    // Broken between words only, never inside the bracketed profile nor the parenthesised last folder
    // ("[Profile 1]", "(Code Cache)") nor after a hyphen ("x7k2m9qp.default-release"): the layout sees
    // non-breaking spaces and hyphens there, of the same length, and the lines are cut from the name itself.
    QString unbroken = name;
    int depth = 0;
    for (QChar& c : unbroken) {
        if (c == u'[' || c == u'(') ++depth;
        if (c == u']' || c == u')') depth = std::max(0, depth - 1);
        if (c == u'-') c = QChar(0x2011);
        if (depth > 0 && c == u' ') c = QChar(0x00A0);
    }
    QTextLayout layout(unbroken, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (shown.size() + 1 == lines) {
            // The last line takes the rest, cut where it must be so that the parts that tell it apart stay.
            shown << elideKeepingTellingParts(name.mid(line.textStart()).trimmed(), font, width);
            break;
        }
        shown << name.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return shown;
}

QString elideKeepingFigures(const QString& line, const QFont& font, qreal width) {
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(line) <= width) return line;
    // Sizes as the program writes them: digits, an optional decimal part, a space and a unit.
    static const QRegularExpression figure(QStringLiteral("\\d+(?:\\.\\d+)?\\s(?:KB|MB|GB|TB)"));
    // The line as runs of words (even places) and figures (odd places).
    QList<Piece> runs;
    qsizetype at = 0;
    for (QRegularExpressionMatchIterator it = figure.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        runs << piece(line.mid(at, match.capturedStart() - at));
        Piece number;
        number.words = number.shown = match.captured();
        runs << number;
        at = match.capturedEnd();
    }
    runs << piece(line.mid(at));
    const auto joined = [&runs] {
        QString text;
        for (const Piece& p : runs) text += p.text();
        return text;
    };
    QList<int> words;
    for (int i = 0; i < runs.size(); i += 2) {
        if (!runs[i].words.isEmpty()) words << i;
    }
    // The longest runs of words first: they carry the least that a cut of a few letters takes away.
    std::stable_sort(words.begin(), words.end(), [&](int a, int b) {
        return metrics.horizontalAdvance(runs[a].words) > metrics.horizontalAdvance(runs[b].words);
    });
    for (const int index : words) {
        Piece& p = runs[index];
        const qreal others = metrics.horizontalAdvance(joined()) - metrics.horizontalAdvance(p.shown);
        const QString cut = metrics.elidedText(p.words, Qt::ElideRight, std::max<qreal>(width - others, 0));
        p.shown = cut.isEmpty() ? kEllipsis : cut;
        if (metrics.horizontalAdvance(joined()) <= width) return joined();
    }
    return metrics.elidedText(joined(), Qt::ElideRight, width);
}
