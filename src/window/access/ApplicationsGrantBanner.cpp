#include "window/access/ApplicationsGrantBanner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "appearance/AppFonts.h"
#include "window/WindowModel.h"
#include "window/access/AccessTexts.h"
#include "window/sidebar/SidebarPieces.h"

ApplicationsGrantBanner::ApplicationsGrantBanner(WindowModel& model, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    icon_ = new QLabel(this);
    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    title_ = plainLabel(this);
    title_->setWordWrap(true);
    subtitle_ = plainLabel(this);
    texts->addWidget(title_);
    texts->addWidget(subtitle_);
    button_ = new QPushButton(this);
    button_->setCursor(Qt::PointingHandCursor);
    row->addWidget(icon_);
    row->addLayout(texts, 1);
    row->addWidget(button_);
    connect(button_, &QPushButton::clicked, this, [&model] { model.grantApplications(); });
    const auto look = [this, &model] { setLook(model.palette(), model.language()); };
    model.follow(WindowConcern::look, this, look);
    look();
}

void ApplicationsGrantBanner::setLook(const Palette& palette, AppLanguage language) {
    const ApplicationsGrantTexts texts = applicationsGrantTexts(language);
    setSymbol(icon_, QStringLiteral("app.badge.checkmark"), palette.violet(), 16);
    styleLabel(title_, AppFonts::font(12.5, QFont::Bold, language), palette.inkPrimary());
    title_->setText(texts.title);
    styleLabel(subtitle_, AppFonts::font(11, QFont::Normal, language), palette.inkSecondary());
    subtitle_->setText(texts.subtitle);
    button_->setFont(AppFonts::font(11, QFont::DemiBold, language));
    button_->setText(texts.button);
    button_->setStyleSheet(QStringLiteral("QPushButton{color:white;background:%1;border:none;border-radius:6px;"
                                          "padding:3px 10px}")
                               .arg(palette.violet().name()));
}
