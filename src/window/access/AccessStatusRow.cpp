#include "window/access/AccessStatusRow.h"

#include <QMenu>
#include <QPainter>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "window/WindowModel.h"
#include "window/access/AccessTexts.h"
#include "window/sidebar/SidebarPieces.h"

AccessStatusRow::AccessStatusRow(WindowModel& model, QWidget* parent) : QToolButton(parent), model_(model) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(30);
    setStyleSheet(QStringLiteral("QToolButton{border:none;background:transparent}"
                                 "QToolButton::menu-indicator{image:none;width:0}"));
    menu_ = new QMenu(this);
    regrant_ = menu_->addAction(QString());
    applications_ = menu_->addAction(QString());
    menu_->addSeparator();
    revoke_ = menu_->addAction(QString());
    setMenu(menu_);

    connect(regrant_, &QAction::triggered, &model_, [this] { model_.grantHome(); });
    connect(applications_, &QAction::triggered, &model_, [this] { model_.grantApplications(); });
    // Losing home clears the results and brings the onboarding back.
    connect(revoke_, &QAction::triggered, &model_, [this] { model_.revokeGrants(); });
    connect(menu_, &QMenu::aboutToShow, this, &AccessStatusRow::refresh);
}

void AccessStatusRow::refresh() {
    const WindowAccess access = model_.access();
    const AppLanguage language = model_.language();
    const Palette palette = model_.palette();
    const bool whole = access.wholeHome;
    const bool appsGranted = access.applicationsGranted;
    setText(accessRowLabel(language, whole, access.homeDisplayName));
    setFont(AppFonts::font(10.5, QFont::DemiBold, language));
    shield_ = whole ? QStringLiteral("checkmark.shield.fill") : QStringLiteral("exclamationmark.shield.fill");
    shieldColour_ = whole ? palette.emerald() : palette.amber();
    QPalette p = this->palette();
    p.setColor(QPalette::ButtonText, palette.inkSecondary());
    p.setColor(QPalette::Window, palette.isDark() ? QColor(255, 255, 255, 13) : QColor(0, 0, 0, 9));
    p.setColor(QPalette::PlaceholderText, palette.inkMuted());
    setPalette(p);

    const AccessMenuTexts texts = accessMenuTexts(language, appsGranted);
    regrant_->setText(texts.regrantHome);
    regrant_->setIcon(SymbolIcon::icon(QStringLiteral("house.fill"), palette.cobalt(), 12));
    applications_->setText(texts.applications);
    applications_->setEnabled(!appsGranted);
    revoke_->setText(texts.revokeAll);
    // A menu cannot colour one item red through a style sheet: the destructive item carries a red icon.
    revoke_->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), palette.crimson(), 12));
    update();
}

void AccessStatusRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Window));
    painter.drawRoundedRect(QRectF(rect()), 9, 9);
    const QRectF shieldBox(10, (height() - 14) / 2.0, 14, 14);
    SymbolIcon::paint(painter, shieldBox, shield_, shieldColour_, 11);
    const QRectF chevronBox(width() - 10 - 12, (height() - 12) / 2.0, 12, 12);
    SymbolIcon::paint(painter, chevronBox, QStringLiteral("chevron.up.chevron.down"),
                      palette().color(QPalette::PlaceholderText), 8.5);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::ButtonText));
    const QRectF textBox(shieldBox.right() + 6, 0, chevronBox.left() - 6 - shieldBox.right() - 6, height());
    painter.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, int(textBox.width())));
}
