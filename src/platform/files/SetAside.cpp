#include "platform/files/SetAside.h"

#include <cerrno>

#include "platform/Paths.h"
#include "platform/files/NoReplaceMove.h"
#include "platform/text/Decimal.h"

namespace SetAside {
namespace {

constexpr int kMaxNames = 999;

}  // namespace

QString asideName(const QString& name, const QDateTime& when, int n) {
    // Digits only, so the stamp does not depend on the locale.
    const QString stamp = when.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = name + QStringLiteral(".unreadable-") + stamp;
    return n <= 1 ? base : base + u'-' + Decimal::text(n);
}

std::optional<QString> moveAside(const QString& path, const QDateTime& when, int* error) {
    const QString folder = Paths::parentPath(path);
    const QString name = Paths::lastPathComponent(path);
    int last = EEXIST;
    for (int n = 1; n <= kMaxNames; ++n) {
        const QString target = Paths::appending(folder, asideName(name, when, n));
        last = NoReplaceMove::move(path, target);
        if (last == 0) return target;
        if (last != EEXIST) break;  // the name was free: this is no clash but a real failure
    }
    if (error) *error = last;
    return std::nullopt;
}

}  // namespace SetAside
