#include "workspaces/shared/InspectorPathRow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "platform/Paths.h"
#include "workspaces/shared/CapsuleButton.h"
#include "workspaces/shared/ElidedLabel.h"
#include "workspaces/shared/WorkspaceHost.h"
#include "workspaces/shared/WorkspaceTexts.h"

QString displayPathWithTilde(const QString& path, const QString& home) {
    if (home.isEmpty() || home == QLatin1String("/")) return path;
    return Paths::abbreviatingHome(path, home);
}

InspectorPathRow::InspectorPathRow(WorkspaceHost& host, const QUrl& url, const QColor& tint, QWidget* parent)
    : QWidget(parent), host_(host), url_(url), tint_(tint) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(9, 9, 9, 9);
    row->setSpacing(7);
    folder_ = new QLabel(this);
    row->addWidget(folder_);
    path_ = new ElidedLabel(this);
    // On a second line where it does not fit on one, cut only where two are not enough, keeping the
    // application's folder, the profile and the last folder.
    path_->setKeepsPathParts(true);
    path_->setMaxLines(2);
    path_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    row->addWidget(path_, 1);
    eye_ = new QToolButton(this);
    eye_->setAutoRaise(true);
    eye_->setCursor(Qt::PointingHandCursor);
    row->addWidget(eye_);
    finder_ = new CapsuleButton(this);
    row->addWidget(finder_);
    connect(eye_, &QToolButton::clicked, this, [this] { host_.toggleQuickLook(url_); });
    connect(finder_, &QAbstractButton::clicked, this, [this] {
        host_.reveal(url_);
    });
    connect(&host_, &WorkspaceHost::languageChanged, this, &InspectorPathRow::refresh);
    connect(&host_, &WorkspaceHost::appearanceChanged, this, &InspectorPathRow::refresh);
    refresh();
}

void InspectorPathRow::refresh() {
    const Palette palette = host_.palette();
    const AppLanguage language = host_.language();
    folder_->setPixmap(SymbolIcon::icon(QStringLiteral("folder.fill"), tint_, 11.5).pixmap(int(SymbolIcon::extent(11.5))));
    path_->setText(displayPath());
    path_->setTextFont(AppFonts::mono(10.5, language));
    path_->setColor(palette.inkSecondary());
    const QString quickLook = WorkspaceTexts::quickLook(language);
    eye_->setIcon(SymbolIcon::icon(QStringLiteral("eye"), palette.cobalt(), 10.5));
    eye_->setToolTip(quickLook);
    eye_->setAccessibleName(quickLook);
    CapsuleButton::Look look;
    look.textSize = 10;
    look.weight = QFont::DemiBold;
    look.foreground = palette.cobalt();
    look.fill = Qt::transparent;
    look.padding = QMargins(2, 2, 2, 2);
    look.language = language;
    finder_->setLook(look);
    finder_->setText(WorkspaceTexts::finderButton(language));
    update();
}

QString InspectorPathRow::displayPath() const { return displayPathWithTilde(url_.toLocalFile(), host_.realHomePath()); }
QString InspectorPathRow::shownPath() const { return path_->shownText(); }

void InspectorPathRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 9, 9);
    painter.fillPath(shape, host_.isDawn() ? QColor::fromRgbF(0, 0, 0, 0.03) : QColor::fromRgbF(1, 1, 1, 0.04));
}
