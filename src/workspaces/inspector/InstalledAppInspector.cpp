#include "workspaces/inspector/InstalledAppInspector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "appearance/IconShade.h"
#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "core/icons/AppIconCache.h"
#include "core/text/DiskFormat.h"
#include "language/WindowTexts.h"
#include "workspaces/inspector/InspectorBlocks.h"
#include "workspaces/inspector/InspectorModel.h"
#include "workspaces/inspector/InspectorPathList.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/shared/WorkspaceHost.h"

using namespace InspectorBlocks;

InstalledAppInspector::InstalledAppInspector(WorkspaceHost& host, const InstalledAppItem& app, QWidget* parent)
    : QWidget(parent),
      sizeLine_(appSizeLine(host.language(), app)),
      originLine_(appOriginLine(host.language(), app)),
      noRemovalNote_(appNoRemovalNote(host.language(), app)),
      removalCommand_(appRemovalCommand(app)) {
    const AppLanguage language = host.language();
    const Palette palette = host.palette();
    QVBoxLayout* column = inspectorColumn(this);

    auto* header = new QHBoxLayout;
    header->setSpacing(12);
    auto* icon = new QLabel(this);
    icon->setFixedSize(48, 48);
    icon->setScaledContents(true);
    icon->setPixmap(iconOnCard(AppIconCache::shared().icon(app.iconLocation()), palette));
    header->addWidget(icon, 0, Qt::AlignVCenter);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(3);
    titles->addWidget(wrappingLabel(app.name, AppFonts::font(15, QFont::Bold, language), palette.inkPrimary(), this));
    titles->addWidget(wrappingLabel(sizeLine_, AppFonts::font(12, QFont::DemiBold, language), palette.emerald(), this));
    if (!originLine_.isEmpty()) {
        titles->addWidget(wrappingLabel(originLine_, AppFonts::font(11.5, QFont::Normal, language), palette.inkSecondary(), this));
    }
    header->addLayout(titles, 1);
    column->addLayout(header);

    if (!noRemovalNote_.isEmpty()) {
        QVBoxLayout* card = nullptr;
        column->addWidget(infoCard(palette, 12, 11, 6, &card, this));
        const QString symbol = app.offersRemoval() ? QStringLiteral("exclamationmark.triangle.fill")
                                                   : QStringLiteral("lock.shield.fill");
        card->addWidget(symbolLabel(symbol, 11.5, noRemovalNote_,
                                    AppFonts::font(11.5, QFont::DemiBold, language), palette.amber()));
        if (!removalCommand_.isEmpty()) {
            auto* command = wrappingLabel(removalCommand_, AppFonts::mono(11.5, language), palette.inkPrimary(), this);
            card->addWidget(command);
        }
    }

    // Every place is a row of one painted list, so a cache folder of thousands of parts costs no more
    // widgets than one of a few; the application's own lists of places are handed to it as they are, and
    // a row is made only when it is painted. The note that an application has no leftovers splits the
    // list in two.
    QList<InspectorPathRun> runs;
    const QString home = host.realHomePath();
    const auto addPaths = [&] {
        runs.removeIf([](const InspectorPathRun& run) { return run.urls.isEmpty(); });
        if (runs.isEmpty()) return;
        auto* list = new InspectorPathList(language, palette, this);
        list->setRuns(runs, home);
        connect(list, &InspectorPathList::previewRequested, this, [&host](const QUrl& url) { host.toggleQuickLook(url); });
        connect(list, &InspectorPathList::revealRequested, this, [&host](const QUrl& url) { host.reveal(url); });
        column->addWidget(list);
        pathLists_ << list;
        runs.clear();
    };
    if (showsBundleRow(app)) runs << InspectorPathRun{{app.appURL}, palette.cobalt(), {}};
    if (!app.orphanURLs.isEmpty() || !app.cardOfferedPlaces.isEmpty()) {
        runs << InspectorPathRun{app.orphanURLs, palette.violet(), {}};
        // Caches a card counts and cleans: shown here with the card that offers them.
        const WindowTexts words{language};
        for (const CardOfferedPlace& place : app.cardOfferedPlaces) {
            runs << InspectorPathRun{{place.url},
                                     palette.emerald(),
                                     InspectorTexts::offeredOnCardNote(language, words.localizeCardTitle(place.cardTitle)) +
                                         QStringLiteral(" · ") + DiskFormat::bytes(place.sizeBytes)};
        }
    } else {
        addPaths();
        showsNote_ = true;
        QVBoxLayout* card = nullptr;
        column->addWidget(infoCard(palette, 12, 11, 0, &card, this));
        card->addWidget(symbolLabel(QStringLiteral("checkmark.seal.fill"), 11.5, InspectorTexts::noLeftovers(language),
                                    AppFonts::font(11.5, QFont::DemiBold, language), palette.emerald()));
    }
    // The application's own data, which only a full removal takes.
    runs << InspectorPathRun{app.leftoverURLs, palette.amber(), {}};
    addPaths();
}
