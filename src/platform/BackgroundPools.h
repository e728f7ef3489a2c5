#pragma once

#include <QThreadPool>
#include <functional>

// The program's own worker pools besides Qt's shared one (the backdrop's renderer, the banner texts'
// compiler, the card candidates' measurers, the desktop's request queue, the icon renderer). They live
// as long as the process, so nothing that starts work on them has to outlive it; but a worker still
// running when the process ends would run on while Qt and ICU free their statics under it. The
// application ends them all, in order, before it goes: finishAll().
namespace BackgroundPools {

// A new pool of at most `maxThreads` threads, kept for the process and ended by finishAll().
QThreadPool* make(int maxThreads);

// Has finishAll() also end `pool`, running `stop` first (to ask its work to end early). For a pool made
// elsewhere that lives as long as the process.
void adopt(QThreadPool* pool, std::function<void()> stop = {});

// Waits until no task runs or waits on any of these pools nor on Qt's shared pool (work on one may queue
// work on another, so it waits until all are idle together). Called from the main thread once the event
// loop has ended and the windows are gone, and before the application object goes; it also runs, as a
// last resort, when the application object is destroyed.
void finishAll();

}  // namespace BackgroundPools
