#pragma once

#include <QString>
#include <QStringList>

// What an application row offers passes the test every card place passes, also for what it holds: a
// browser or Electron profile kept in a cache folder (a Chromium started with its data folder there) holds
// its cookies, saved passwords and site data a few levels down, and moving the folder whole would take them.
namespace NeverOfferedInside {

// How far below a place its contents are looked through: a Chromium data folder keeps its cookies three
// levels down (<data folder>/<profile>/Network/Cookies), an Electron application's partitions as deep.
inline constexpr int kLookDepth = 6;

// The entries (files or folders) at most `maxDepth` levels below `folder` whose name no card may offer
// (ExtendedRulesEngine::namesNeverOfferedData), sorted by path. The look goes no further into one it found,
// never through a link, and not into a folder it cannot list; `folder` itself is not tested, and a
// `folder` that is no real folder holds none.
QStringList find(const QString& folder, int maxDepth = kLookDepth);

// Whether `part`, a part of `folder` that is none of `found` and holds none of them (as FolderRest gives
// it, with `found` as find gives it), may be offered beside that data. A folder that holds such data is
// a profile, or holds one: everything else in it (saved passwords under other names, settings, sessions,
// the journals of its databases) is the profile's too, so of its entries only a web engine's own caches,
// which the engine fills again by itself, are offered. A part directly in `folder` is offered unless
// `folder` itself holds such an entry directly: the profiles sit beside it, not in it.
bool mayOfferBeside(const QString& part, const QString& folder, const QStringList& found);

}  // namespace NeverOfferedInside
