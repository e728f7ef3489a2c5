#pragma once

#include <QString>
#include <array>
#include <string_view>

// The fixed knowledge of the developer-bloat finder: where projects live, which entries are
// rebuildable artefacts, which files show that a project is still worked on, and the limits.
namespace BloatRules {

// Folders of the home folder searched for projects, in search order.
inline constexpr std::array<const char*, 6> searchRoots{"Developer", "Projects", "projects",
                                                        "Code",      "Documents", "Desktop"};

// Entries recognised by exact, case-sensitive name; a file of such a name counts like a folder.
inline constexpr std::array<std::string_view, 12> artifactNames{
    "node_modules", ".venv", "venv", "target", ".build", "dist",
    ".next", ".turbo", ".nuxt", ".svelte-kit", "Pods", ".pytest_cache"};

// Files next to an artefact whose modification shows recent work on the project, in lookup order.
inline constexpr std::array<const char*, 13> activityFiles{
    ".git/index", ".git/HEAD",        ".git/FETCH_HEAD", "package.json", "pnpm-lock.yaml",
    "package-lock.json", "yarn.lock", "Cargo.toml",      "Cargo.lock",   "pyproject.toml",
    "uv.lock",    "requirements.txt", "Package.swift"};

// Entries directly inside a search root are at level 1; nothing deeper than this is examined.
inline constexpr int deepestLevel = 5;
// Depth handed to the folder measurement of an artefact.
inline constexpr int measuringDepth = 10;
// An artefact is kept from this many allocated bytes up (15 MiB).
inline constexpr qint64 keepThresholdBytes = 15 * 1024 * 1024;
// A project untouched for this long counts as idle (14 days).
inline constexpr double idleThresholdSeconds = 14 * 86400.0;
inline constexpr double secondsPerDay = 86400.0;

// True when `name` is one of the artefact names.
bool isArtifactName(std::string_view name);

// True when a folder of this name is a package that the walk keeps closed (Linux has no package bit,
// so the extension decides, compared without regard to ASCII case). A name needs a stem before its
// extension: a hidden folder such as ".bundle" is an ordinary folder.
bool isPackageFolderName(std::string_view name);

}  // namespace BloatRules
