#include "rules/bloat/BloatRules.h"

#include <algorithm>

namespace BloatRules {

namespace {

// Folder extensions that name a package: applications, bundles, frameworks, plug-ins, archives of
// builds and documents stored as folders. Written in lower case.
constexpr std::array<std::string_view, 15> packageExtensions{
    "app",       "bundle",      "framework",  "plugin",        "kext",
    "appex",     "xpc",         "xcarchive",  "xcodeproj",     "xcworkspace",
    "playground", "fcpbundle",  "photoslibrary", "rtfd",       "dsym"};

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view lowerB) {
    if (a.size() != lowerB.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerB[i]) return false;
    }
    return true;
}

}  // namespace

bool isArtifactName(std::string_view name) {
    return std::find(artifactNames.begin(), artifactNames.end(), name) != artifactNames.end();
}

bool isPackageFolderName(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string_view extension = name.substr(dot + 1);
    return std::any_of(packageExtensions.begin(), packageExtensions.end(),
                       [&](std::string_view candidate) { return equalsIgnoringAsciiCase(extension, candidate); });
}

}  // namespace BloatRules
