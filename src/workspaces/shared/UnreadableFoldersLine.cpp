#include "workspaces/shared/UnreadableFoldersLine.h"

#include <QHBoxLayout>
#include <QLabel>

#include "appearance/AppFonts.h"
#include "appearance/SymbolIcon.h"
#include "language/WindowTexts.h"
#include "workspaces/shared/WorkspaceRow.h"

UnreadableFoldersLine::UnreadableFoldersLine(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("unreadableFoldersLine"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(5);
    symbol_ = new QLabel(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("unreadableFoldersText"));
    text_->setTextFormat(Qt::PlainText);
    row->addWidget(symbol_, 0, Qt::AlignVCenter);
    row->addWidget(text_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    setVisible(false);
}

void UnreadableFoldersLine::display(qint64 count, AppLanguage language, const Palette& palette, qreal textSize) {
    setVisible(count > 0);
    if (count <= 0) return;
    const int extent = qRound(SymbolIcon::extent(textSize));
    symbol_->setPixmap(
        SymbolIcon::icon(QStringLiteral("exclamationmark.triangle.fill"), palette.amber(), textSize).pixmap(extent, extent));
    symbol_->setFixedSize(extent, extent);
    text_->setFont(AppFonts::font(textSize, QFont::DemiBold, language));
    setLabelInk(text_, palette.inkSecondary());
    text_->setText(WindowTexts{language}.unreadableFolders(count));
}

QString UnreadableFoldersLine::text() const { return isHidden() ? QString() : text_->text(); }
