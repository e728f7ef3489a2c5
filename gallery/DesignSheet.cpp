#include "DesignSheet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "GalleryWidgets.h"
#include "SampleTexts.h"
#include "appearance/AppFonts.h"
#include "appearance/AuroraBackdrop.h"
#include "appearance/BadgePillView.h"
#include "appearance/GlassCard.h"
#include "appearance/LuminousOrbitalRingView.h"
#include "appearance/SymbolIcon.h"

namespace {

QWidget* ringRow(const Palette& palette) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    const SampleTexts& en = sampleTexts(AppLanguage::en);
    const SampleTexts& ja = sampleTexts(AppLanguage::ja);
    struct RingSample {
        LuminousOrbitalRingView::Values values;
        bool hovered;
        AppLanguage language;
    };
    const RingSample samples[] = {
        {{0.62, 0.11, false, 0, en.scanningCaption, QStringLiteral("41.2 GB"), en.ringCaption}, false, AppLanguage::en},
        {{0.62, 0.11, false, 0, en.scanningCaption, QStringLiteral("41.2 GB"), en.ringCaption}, true, AppLanguage::en},
        {{0.62, 0.11, true, 0.289, ja.scanningCaption, QStringLiteral("41.2 GB"), ja.ringCaption}, false, AppLanguage::ja},
        {{0.97, 0.01, false, 0, en.scanningCaption, QStringLiteral("1,024.8 GB"), en.ringCaption}, false,
         AppLanguage::en},
    };
    for (const RingSample& sample : samples) {
        auto* ring = new LuminousOrbitalRingView(palette);
        ring->setLanguage(sample.language);
        ring->setValues(sample.values);
        if (sample.hovered) hoverOver(ring);
        layout->addWidget(ring);
    }
    layout->addStretch();
    return row;
}

QWidget* pillRows(const Palette& palette) {
    auto* box = new QWidget;
    auto* layout = new QGridLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setHorizontalSpacing(6);
    layout->setVerticalSpacing(8);
    struct PillSample {
        const char* icon;
        AppLanguage language;
        QString text;
        const QColor& tint;
    };
    const PillSample samples[] = {
        {"checkmark.seal.fill", AppLanguage::en, sampleTexts(AppLanguage::en).safeWord, Palette::emeraldGlow()},
        {"hammer.fill", AppLanguage::en, QStringLiteral("12.4 GB"), Palette::amberGlow()},
        {"waveform", AppLanguage::zhHans, QStringLiteral("实时播放"), Palette::cobaltGlow()},
        {"square.stack.3d.up.fill", AppLanguage::zhHant, QStringLiteral("應用程式"), Palette::violetGlow()},
        {"exclamationmark.triangle.fill", AppLanguage::ja, QStringLiteral("注意"), Palette::crimsonGlow()},
    };
    for (int row = 0; row < 2; ++row) {
        const bool prominent = row == 1;
        for (int column = 0; column < 5; ++column) {
            const PillSample& s = samples[column];
            auto* pill = new BadgePillView(QString::fromLatin1(s.icon), s.text, s.tint, palette.isDark(), prominent);
            pill->setLanguage(s.language);
            layout->addWidget(pill, row, column, Qt::AlignLeft);
        }
    }
    // A custom tint: slate on the light appearance.
    auto* custom = new BadgePillView(QStringLiteral("clock.badge.checkmark"), QStringLiteral("Idle 21d"),
                                       QColor::fromRgbF(0.055f, 0.647f, 0.914f), palette.isDark(), false);
    layout->addWidget(custom, 2, 0, 1, 2, Qt::AlignLeft);
    return box;
}

QWidget* languageCard(const Palette& palette, AppLanguage language, bool selected, bool hovered,
                      const QColor& accent) {
    const SampleTexts& t = sampleTexts(language);
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(14, 12, 14, 12);
    layout->setSpacing(4);
    auto* top = new QHBoxLayout;
    top->addWidget(galleryLabel(t.cardTitle, 13.5, QFont::Bold, palette.inkPrimary(), language));
    top->addStretch();
    top->addWidget(galleryLabel(t.languageName, 10, QFont::Normal, palette.inkMuted(), language));
    layout->addLayout(top);
    layout->addWidget(galleryLabel(t.cardSubtitle, 11, QFont::Normal, palette.inkMuted(), language, true));
    auto* pills = new QHBoxLayout;
    pills->setSpacing(6);
    const auto addPill = [&](const char* icon, const QString& text, const QColor& tint, bool prominent) {
        auto* pill = new BadgePillView(QString::fromLatin1(icon), text, tint, palette.isDark(), prominent);
        pill->setLanguage(language);
        pills->addWidget(pill);
    };
    addPill("internaldrive.fill", QStringLiteral("12.4 GB"), Palette::cobaltGlow(), false);
    addPill("checkmark.seal.fill", t.safeWord, Palette::emeraldGlow(), selected);
    addPill("circle", t.selectAll, Palette::violetGlow(), false);
    pills->addStretch();
    layout->addLayout(pills);
    GlassCard* card = vantorGlassCard(content, palette, selected, accent, 16);
    if (hovered) hoverOver(card);
    return card;
}

}  // namespace

QImage renderDesignSheet(const Palette& palette) {
    AuroraBackdrop root(palette);
    auto* layout = new QVBoxLayout(&root);
    layout->setContentsMargins(22, 18, 22, 18);
    layout->setSpacing(10);

    // The appearance switch's symbol and label, in each language.
    auto* header = new QHBoxLayout;
    const QColor accent = palette.isDark() ? palette.emerald() : palette.amber();
    auto* symbol = new QLabel;
    symbol->setPixmap(SymbolIcon::icon(palette.isDark() ? QStringLiteral("sparkles") : QStringLiteral("sun.max.fill"),
                                       accent, 16)
                          .pixmap(20, 20));
    header->addWidget(symbol);
    for (AppLanguage language : allAppLanguages()) {
        const SampleTexts& t = sampleTexts(language);
        header->addWidget(galleryLabel(palette.isDark() ? t.obsidianName : t.dawnName, 16, QFont::Bold,
                                       palette.inkPrimary(), language));
        header->addSpacing(10);
    }
    header->addStretch();
    header->addWidget(galleryLabel(QStringLiteral("⚠️ ~/Library/Caches/com.example.app"), 11, QFont::Normal,
                                   palette.inkMuted(), AppLanguage::en));
    layout->addLayout(header);

    auto* middle = new QHBoxLayout;
    middle->addWidget(ringRow(palette));
    middle->addWidget(pillRows(palette), 0, Qt::AlignVCenter);
    layout->addLayout(middle);

    auto* cards = new QGridLayout;
    cards->setSpacing(0);
    cards->addWidget(languageCard(palette, AppLanguage::en, false, false, Palette::cobaltGlow()), 0, 0);
    cards->addWidget(languageCard(palette, AppLanguage::zhHans, false, true, Palette::cobaltGlow()), 0, 1);
    cards->addWidget(languageCard(palette, AppLanguage::zhHant, true, false, Palette::emeraldGlow()), 1, 0);
    cards->addWidget(languageCard(palette, AppLanguage::ja, true, true, Palette::amberGlow()), 1, 1);
    layout->addLayout(cards);

    auto* mono = galleryLabel(QStringLiteral("/usr/bin/resolvectl flush-caches"), 11, QFont::Normal,
                              palette.inkSecondary(), AppLanguage::en);
    mono->setFont(AppFonts::mono(11));
    layout->addWidget(mono);

    layout->activate();
    root.resize(1000, layout->sizeHint().height());
    layout->activate();
    QImage image(root.size(), QImage::Format_RGB32);
    root.render(&image);
    return image;
}
