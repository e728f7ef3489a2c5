#include "scanner/BannerTextsWarmUp.h"

#include <QThreadPool>
#include <atomic>

#include "core/text/DefaultLocale.h"

void warmUpBannerTexts() {
    static std::atomic_bool started = false;
    if (started.exchange(true)) return;
    QThreadPool::globalInstance()->start([] { DefaultLocale::prepareTraditional(); });
}
