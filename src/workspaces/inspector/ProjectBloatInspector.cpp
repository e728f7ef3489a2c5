#include "workspaces/inspector/ProjectBloatInspector.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "appearance/GlassCard.h"
#include "workspaces/inspector/InspectorBlocks.h"
#include "workspaces/inspector/InspectorModel.h"
#include "workspaces/inspector/InspectorTexts.h"
#include "workspaces/shared/InspectorPathRow.h"
#include "workspaces/shared/WorkspaceHost.h"

using namespace InspectorBlocks;

namespace {

// The command on its cobalt wash.
class CommandLine : public QLabel {
public:
    using QLabel::QLabel;
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor wash = Palette::cobaltGlow();
        wash.setAlphaF(0.12);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(shape, wash);
        painter.end();
        QLabel::paintEvent(event);
    }
};

}  // namespace

ProjectBloatInspector::ProjectBloatInspector(WorkspaceHost& host, const ProjectBloatItem& folder, QWidget* parent)
    : QWidget(parent), rebuildText_(rebuildLine(host.language(), folder)) {
    const AppLanguage language = host.language();
    const Palette palette = host.palette();
    QVBoxLayout* column = inspectorColumn(this);
    column->addWidget(
        wrappingLabel(folder.projectName, AppFonts::font(15.5, QFont::Bold, language), palette.inkPrimary(), this));

    QVBoxLayout* card = nullptr;
    column->addWidget(infoCard(palette, 13, 12, 8, &card, this));
    card->addWidget(symbolLabel(QStringLiteral("checkmark.shield.fill"), 12, InspectorTexts::protectionText(language),
                                AppFonts::font(12, QFont::Bold, language), palette.emerald()));
    // A folder nothing can rebuild offers no command: it says so, in the words of a warning.
    if (folder.rebuildCommand.isEmpty()) {
        card->addWidget(wrappingLabel(rebuildText_, AppFonts::font(11.5, QFont::DemiBold, language), palette.amber(), this));
        column->addWidget(new InspectorPathRow(host, folder.url, palette.amber(), this));
        return;
    }
    auto* command = new CommandLine;
    command->setTextFormat(Qt::PlainText);
    command->setWordWrap(true);
    command->setText(rebuildText_);
    QFont mono = AppFonts::mono(11, language);
    mono.setWeight(QFont::DemiBold);
    command->setFont(mono);
    command->setMargin(8);
    command->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette textPalette = command->palette();
    textPalette.setColor(QPalette::WindowText, palette.cobalt());
    textPalette.setColor(QPalette::Text, palette.cobalt());
    command->setPalette(textPalette);
    card->addWidget(command);

    column->addWidget(new InspectorPathRow(host, folder.url, palette.amber(), this));
}
