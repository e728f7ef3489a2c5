#include "workspaces/shared/SearchCapsule.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"

SearchCapsule::SearchCapsule(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(9, 5, 9, 5);
    row->setSpacing(5);
    glass_ = new QLabel(this);
    row->addWidget(glass_);
    field_ = new QLineEdit(this);
    field_->setFrame(false);
    field_->setFixedWidth(130);
    field_->setAttribute(Qt::WA_MacShowFocusRect, false);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; border: none; }"));
    row->addWidget(field_);
    clear_ = new QToolButton(this);
    clear_->setAutoRaise(true);
    clear_->setCursor(Qt::PointingHandCursor);
    clear_->setStyleSheet(QStringLiteral("QToolButton { border: none; background: transparent; }"));
    row->addWidget(clear_);

    connect(field_, &QLineEdit::textEdited, this, &SearchCapsule::queryEdited);
    connect(clear_, &QToolButton::clicked, this, [this] { emit queryEdited(QString()); });
}

void SearchCapsule::showQuery(const QString& query) {
    if (field_->text() != query) field_->setText(query);
    clear_->setVisible(!query.isEmpty());
}

void SearchCapsule::setLook(bool isDark, const QColor& muted, AppLanguage language, const QString& placeholder) {
    const Look look{isDark, muted, language, placeholder};
    if (look_ == look) return;
    look_ = look;
    isDark_ = isDark;
    glass_->setPixmap(SymbolIcon::icon(QStringLiteral("magnifyingglass"), muted, 10.5)
                          .pixmap(int(SymbolIcon::extent(10.5))));
    clear_->setIcon(SymbolIcon::icon(QStringLiteral("xmark.circle.fill"), muted, 10.5));
    field_->setFont(AppFonts::font(11.5, QFont::Normal, language));
    field_->setPlaceholderText(placeholder);
    // The style's placeholder grey is too faint on the dark capsule.
    QPalette colours = field_->palette();
    colours.setColor(QPalette::PlaceholderText, muted);
    field_->setPalette(colours);
    update();
}

void SearchCapsule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath capsule;
    capsule.addRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
    painter.fillPath(capsule, isDark_ ? QColor::fromRgbF(1, 1, 1, 0.06) : QColor::fromRgbF(0, 0, 0, 0.04));
}
