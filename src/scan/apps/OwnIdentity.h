#pragma once

#include <QString>

// How this program names itself where application bundles and their folders are concerned.
namespace OwnIdentity {

// The program's own bundle identifier.
inline QString bundleIdentifier() { return QStringLiteral("org.kestrale.Kestrale"); }

// The identifier prefix of everything its maker ships; folders named so are never someone else's leftovers.
inline QString makerIdentifierPrefix() { return QStringLiteral("org.kestrale."); }

// The file name of the program's own bundle without ".app"; the application list never offers itself.
inline QString applicationName() { return QStringLiteral("Kestrale"); }

}  // namespace OwnIdentity
