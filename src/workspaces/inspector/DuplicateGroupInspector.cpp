#include "workspaces/inspector/DuplicateGroupInspector.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/BadgePillView.h"
#include "appearance/SymbolIcon.h"
#include "workspaces/inspector/InspectorBlocks.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/inspector/MediaOrThumbnailFrame.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceHost.h"

using namespace InspectorBlocks;

namespace {

// A copy's block: a rounded fill in the role's glow.
class TintedBlock : public QWidget {
public:
    TintedBlock(const QColor& fill, QWidget* parent) : QWidget(parent), fill_(fill) {}
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 11, 11);
        painter.fillPath(shape, fill_);
    }

private:
    QColor fill_;
};

CapsuleButton* textButton(const QString& symbol, const QString& text, const QColor& colour, AppLanguage language,
                          QWidget* parent) {
    auto* button = new CapsuleButton(parent);
    CapsuleButton::Look look = buttonLook(symbol, 10, QFont::DemiBold, colour, Qt::transparent, language);
    look.padding = QMargins(0, 2, 0, 2);
    button->setLook(look);
    button->setText(text);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

DuplicateGroupInspector::DuplicateGroupInspector(WorkspaceHost& host, const DuplicateFileGroup& group, QWidget* parent)
    : QWidget(parent), badgeText_(duplicateBadgeText(host.language(), group)) {
    const AppLanguage language = host.language();
    const Palette palette = host.palette();
    const QString home = host.realHomePath();
    QVBoxLayout* column = inspectorColumn(this);

    if (!group.members.isEmpty()) {
        frame_ = new MediaOrThumbnailFrame(host, group.members.first().url, this);
        column->addWidget(frame_);
    }
    column->addWidget(wrappingLabel(group.title, AppFonts::font(14.5, QFont::Bold, language), palette.inkPrimary(), this));
    auto* badge = new BadgePillView(QStringLiteral("checkmark.seal.fill"), badgeText_, Palette::emeraldGlow(),
                                      palette.isDark(), false, this);
    badge->setLanguage(language);
    column->addWidget(badge, 0, Qt::AlignLeft);

    WorkspaceHost* hostPtr = &host;
    const QString groupID = group.id;
    for (const DuplicateFileMember& member : group.members) {
        MemberBlock block;
        block.texts = duplicateMemberBlock(language, member, home);
        QColor fill = block.texts.isKept ? Palette::emeraldGlow() : Palette::crimsonGlow();
        fill.setAlphaF(block.texts.isKept ? 0.10 : 0.08);
        const QColor roleColour = block.texts.isKept ? palette.emerald() : palette.crimson();
        auto* holder = new TintedBlock(fill, this);
        auto* inner = new QVBoxLayout(holder);
        inner->setContentsMargins(10, 10, 10, 10);
        inner->setSpacing(6);

        auto* roleRow = new QHBoxLayout;
        auto* symbol = new QLabel(holder);
        symbol->setPixmap(SymbolIcon::icon(block.texts.symbol, roleColour, 11).pixmap(int(SymbolIcon::extent(11))));
        roleRow->addWidget(symbol);
        auto* role = new ElidedLabel(holder);
        role->setText(block.texts.role);
        role->setTextFont(AppFonts::font(11, QFont::Bold, language));
        role->setColor(roleColour);
        role->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        roleRow->addWidget(role, 1);
        auto* size = new ElidedLabel(holder);
        size->setText(block.texts.size);
        size->setTextFont(AppFonts::font(11, QFont::Bold, language));
        size->setColor(palette.inkSecondary());
        roleRow->addWidget(size);
        inner->addLayout(roleRow);

        auto* path = new ElidedLabel(holder);
        path->setText(block.texts.path);
        path->setTextFont(AppFonts::mono(10, language));
        path->setColor(palette.inkMuted());
        path->setElideMode(Qt::ElideMiddle);
        path->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        inner->addWidget(path);

        auto* actions = new QHBoxLayout;
        actions->setSpacing(10);
        if (block.texts.showsKeepButton) {
            block.keep = textButton(QString(), InspectorTexts::keepThisInstead(language), palette.cobalt(), language,
                                    holder);
            actions->addWidget(block.keep);
            const QString memberID = member.id;
            connect(block.keep, &QAbstractButton::clicked, this, [hostPtr, groupID, memberID] {
                hostPtr->swapDuplicateLockedOriginal(groupID, memberID);
                hostPtr->syncInspectedItemWithLatestModel();
            });
        }
        actions->addStretch(1);
        block.quickLook = textButton(QStringLiteral("eye"), InspectorTexts::duplicatePreview(language),
                                     palette.cobalt(), language, holder);
        block.finder = textButton(QString(), InspectorTexts::finder(language), palette.inkSecondary(), language, holder);
        actions->addWidget(block.quickLook);
        actions->addWidget(block.finder);
        inner->addLayout(actions);
        const QUrl url = member.url;
        connect(block.quickLook, &QAbstractButton::clicked, this, [hostPtr, url] { hostPtr->toggleQuickLook(url); });
        connect(block.finder, &QAbstractButton::clicked, this, [hostPtr, url] {
            hostPtr->reveal(url);
        });
        column->addWidget(holder);
        blocks_ << block;
    }
}
