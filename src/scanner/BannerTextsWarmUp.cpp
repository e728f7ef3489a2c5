#include "scanner/BannerTextsWarmUp.h"

#include <QThreadPool>
#include <atomic>

#include "core/text/DefaultLocale.h"
#include "platform/BackgroundPools.h"

void warmUpBannerTexts() {
    static std::atomic_bool started = false;
    if (started.exchange(true)) return;
    // A thread of its own: the shared pool's threads also take the window's large fills while it paints,
    // and a compile queued before them would hold the paint up.
    static QThreadPool* const compiler = BackgroundPools::make(1);
    compiler->start([] { DefaultLocale::prepareTraditional(); });
}
