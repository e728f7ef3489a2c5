#include "workspaces/inspector/LargeFileInspector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "workspaces/inspector/InspectorBlocks.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/inspector/MediaOrThumbnailFrame.h"
#include "workspaces/inspector/WrappingText.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "workspaces/shared/WorkspaceHost.h"

using namespace InspectorBlocks;

LargeFileInspector::LargeFileInspector(WorkspaceHost& host, const LargeFileItem& file, QWidget* parent)
    : QWidget(parent), file_(file), verification_(largeFileVerificationTexts(host.language(), file)) {
    const AppLanguage language = host.language();
    const Palette palette = host.palette();
    QVBoxLayout* column = inspectorColumn(this);

    frame_ = new MediaOrThumbnailFrame(host, file.url, this);
    column->addWidget(frame_);
    column->addWidget(wrappingLabel(file.name, AppFonts::font(14.5, QFont::Bold, language), palette.inkPrimary(), this));

    QVBoxLayout* card = nullptr;
    column->addWidget(infoCard(palette, 11, 10, 4, &card, this));
    badge_ = wrappingLabel(verification_.badge, AppFonts::font(11.5, QFont::Bold, language),
                           verification_.badgeIsEmerald ? palette.emerald() : palette.amber());
    card->addWidget(badge_);
    card->addWidget(wrappingLabel(verification_.reason, AppFonts::font(11, QFont::Normal, language),
                                  palette.inkSecondary()));
    if (verification_.cloneNote) {
        card->addSpacing(2);
        card->addWidget(wrappingLabel(*verification_.cloneNote, AppFonts::font(10.5, QFont::Medium, language),
                                      palette.amber()));
    }

    column->addWidget(new InspectorPathRow(host, file.url, palette.cobalt(), this));

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    const QColor plainFill = palette.isDark() ? QColor::fromRgbF(1, 1, 1, 0.08) : QColor::fromRgbF(0, 0, 0, 0.05);
    QColor cobaltFill = Palette::cobaltGlow();
    cobaltFill.setAlphaF(0.16);
    const auto makeButton = [&](const QString& symbol, const QString& text, const QColor& foreground,
                                const QColor& fill) {
        auto* button = new CapsuleButton(this);
        CapsuleButton::Look look = buttonLook(symbol, 11, QFont::Bold, foreground, fill, language);
        look.padding = QMargins(4, 8, 4, 8);
        look.cornerRadius = 9;
        button->setLook(look);
        button->setText(text);
        button->setCursor(Qt::PointingHandCursor);
        // Three equal shares of the row, whatever the texts.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(button, 1);
        return button;
    };
    quickLook_ = makeButton(QStringLiteral("eye.fill"), InspectorTexts::largeFilePreview(language), palette.cobalt(),
                            cobaltFill);
    open_ = makeButton(QStringLiteral("play.rectangle.fill"), InspectorTexts::open(language), palette.inkPrimary(),
                       plainFill);
    finder_ = makeButton(QStringLiteral("folder.fill"), InspectorTexts::finder(language), palette.inkPrimary(), plainFill);
    column->addLayout(buttons);

    const QUrl url = file.url;
    WorkspaceHost* hostPtr = &host;
    connect(quickLook_, &QAbstractButton::clicked, this, [hostPtr, url] { hostPtr->toggleQuickLook(url); });
    connect(open_, &QAbstractButton::clicked, this, [hostPtr, url] {
        hostPtr->open(url);
    });
    connect(finder_, &QAbstractButton::clicked, this, [hostPtr, url] {
        hostPtr->reveal(url);
    });
}

bool LargeFileInspector::showSelectionOf(const LargeFileItem& file, AppLanguage language, const Palette& palette) {
    LargeFileItem retick = file_;
    retick.isSelected = file.isSelected;
    if (!(retick == file)) return false;
    LargeFileVerification next = largeFileVerificationTexts(language, file);
    LargeFileVerification before = verification_;
    before.badgeIsEmerald = next.badgeIsEmerald;
    if (!(before == next)) return false;
    file_ = file;
    verification_ = next;
    badge_->setColour(next.badgeIsEmerald ? palette.emerald() : palette.amber());
    return true;
}
