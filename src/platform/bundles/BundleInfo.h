#pragma once

#include <QString>
#include <QVariantMap>
#include <optional>

#include "platform/bundles/PropertyList.h"

// The information dictionary of an application bundle ("Foo.app"): Contents/Info.plist, or a flat
// bundle's own Info.plist when the former is absent. XML and binary property lists are both read.
namespace BundleInfo {

// Path of the Info.plist that describes the bundle at `bundlePath`; none when neither is a regular file
// (a symbolic link or a pipe of that name is passed over, as the reader would not open it).
std::optional<QString> infoPlistPath(const QString& bundlePath);

// The whole information dictionary; none when the bundle has no readable Info.plist.
std::optional<QVariantMap> infoDictionary(const QString& bundlePath);

// A string entry of the information dictionary; none when absent, empty or not a string.
std::optional<QString> infoString(const QString& bundlePath, const QString& key);

// CFBundleIdentifier; none when absent or empty.
std::optional<QString> bundleIdentifier(const QString& bundlePath);

// The name the bundle shows: CFBundleDisplayName, else CFBundleName; none when neither is set.
std::optional<QString> bundleName(const QString& bundlePath);

}  // namespace BundleInfo
