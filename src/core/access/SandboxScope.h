#pragma once

#include <QString>
#include <array>
#include <optional>

// The two folders the program reads and may need the user to grant: the home folder and the
// Applications folder. Stored and compared as text.
enum class SandboxScope { home, applications };

namespace SandboxScopes {

// Every scope, in the order grants are restored and listed.
inline constexpr std::array<SandboxScope, 2> all{SandboxScope::home, SandboxScope::applications};

QString rawValue(SandboxScope scope);
// Exact, case-sensitive; any other text gives none.
std::optional<SandboxScope> fromRawValue(const QString& raw);

}  // namespace SandboxScopes
