#include "core/access/SandboxScope.h"

namespace SandboxScopes {

QString rawValue(SandboxScope scope) {
    switch (scope) {
    case SandboxScope::home: return QStringLiteral("home");
    case SandboxScope::applications: return QStringLiteral("applications");
    }
    return {};
}

std::optional<SandboxScope> fromRawValue(const QString& raw) {
    for (SandboxScope scope : all) {
        if (rawValue(scope) == raw) return scope;
    }
    return std::nullopt;
}

}  // namespace SandboxScopes
