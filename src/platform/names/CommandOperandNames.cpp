#include "platform/names/CommandOperandNames.h"

#include <QStringList>

namespace CommandOperandNames {
namespace {

constexpr qsizetype kMaxNameLength = 255;

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isFlatpakElement(QStringView element, bool last) {
    if (element.isEmpty()) return false;
    const QChar first = element.front();
    if (!isAsciiLetter(first) && first != u'_') return false;
    for (const QChar c : element) {
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == u'_') continue;
        if (c == u'-' && last) continue;
        return false;
    }
    return true;
}

}  // namespace

bool isFlatpakAppId(const QString& name) {
    if (name.isEmpty() || name.size() > kMaxNameLength) return false;
    const QList<QStringView> elements = QStringView(name).split(u'.');
    if (elements.size() < 3) return false;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        if (!isFlatpakElement(elements[i], i + 1 == elements.size())) return false;
    }
    return true;
}

bool isUnitName(const QString& name) {
    static const QStringList suffixes{
        QStringLiteral(".service"), QStringLiteral(".socket"), QStringLiteral(".device"),
        QStringLiteral(".mount"),   QStringLiteral(".automount"), QStringLiteral(".swap"),
        QStringLiteral(".target"),  QStringLiteral(".path"),   QStringLiteral(".timer"),
        QStringLiteral(".slice"),   QStringLiteral(".scope")};
    if (name.isEmpty() || name.size() > kMaxNameLength) return false;
    qsizetype prefixLength = -1;
    for (const QString& suffix : suffixes) {
        if (name.endsWith(suffix)) {
            prefixLength = name.size() - suffix.size();
            break;
        }
    }
    if (prefixLength <= 0) return false;
    const QStringView prefix = QStringView(name).left(prefixLength);
    if (prefix.front() == u'-' || prefix.front() == u'.' || prefix.front() == u'@') return false;
    int ats = 0;
    for (const QChar c : prefix) {
        if (c == u'@') {
            ++ats;
            continue;
        }
        if (isAsciiLetter(c) || isAsciiDigit(c) || c == u':' || c == u'_' || c == u'.' || c == u'\\' || c == u'-') {
            continue;
        }
        return false;
    }
    return ats <= 1;
}

}  // namespace CommandOperandNames
