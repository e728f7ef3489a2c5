#include "window/ThemedQuestion.h"

#include <QEvent>
#include <QLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include "appearance/AppFonts.h"
#include "appearance/GlassCardLook.h"
#include "appearance/Opacity.h"

namespace {

constexpr qreal kRadius = 20;

QString rgba(const QColor& c) {
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// The dimming over the window: it takes every click meant for what lies under the question.
class QuestionScrim : public QWidget {
public:
    QuestionScrim(QWidget* window, bool dark) : QWidget(window), dark_(dark) {
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(window->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), withOpacity(Qt::black, dark_ ? 0.45 : 0.28));
    }

private:
    bool dark_;
};

}  // namespace

ThemedQuestion::ThemedQuestion(QWidget* window, const Palette& palette, AppLanguage language)
    : QMessageBox(nullptr), scrim_(new QuestionScrim(window, palette.isDark())), palette_(palette), language_(language) {
    setParent(scrim_, Qt::Widget);
    setObjectName(QStringLiteral("themedQuestion"));
    setTextFormat(Qt::PlainText);
    setIcon(QMessageBox::NoIcon);
    setAttribute(Qt::WA_TranslucentBackground);
    window->installEventFilter(this);
    // Answered: the question leaves the window at once (nothing finds it there any more) and goes
    // with its dimming once its answer has been read.
    connect(this, &QDialog::finished, scrim_, [this] {
        scrim_->parentWidget()->removeEventFilter(this);
        scrim_->hide();
        scrim_->setParent(nullptr);
        scrim_->deleteLater();
    });
    setStyleSheet(QStringLiteral("QLabel { color: %1; background: transparent; }").arg(rgba(palette.inkPrimary())));
}

QString withUnbreakableSizes(QString text) {
    static const QRegularExpression size(QStringLiteral("(\\d) (B|KB|MB|GB|TB)(?![A-Za-z])"));
    return text.replace(size, QStringLiteral("\\1\u00A0\\2"));
}

void ThemedQuestion::setQuestion(const QString& title, const QString& message) {
    setWindowTitle(title);
    setText(withUnbreakableSizes(title));
    setInformativeText(withUnbreakableSizes(message));
    // The title in the window's bold face, the message in its text face and secondary ink.
    if (auto* titleLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        titleLabel->setFont(AppFonts::font(15, QFont::Bold, language_));
    }
    if (auto* messageLabel = findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        messageLabel->setFont(AppFonts::font(12.5, QFont::Normal, language_));
        messageLabel->setStyleSheet(QStringLiteral("color: %1;").arg(rgba(palette_.inkSecondary())));
        messageLabel->setWordWrap(true);
        messageLabel->setMinimumWidth(360);
    }
}

QString ThemedQuestion::buttonStyle(const QColor& fill, const QColor& ink, const QColor& border) const {
    // The focus ring: a second outline in the palette's cobalt, visible on both appearances.
    return QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; border-radius: 14px;"
                          " padding: 6px 16px; min-height: 16px; }"
                          "QPushButton:hover { border-color: %4; }"
                          "QPushButton:focus { border: 2px solid %4; }")
        .arg(rgba(fill), rgba(ink), rgba(border), rgba(palette_.cobalt()));
}

QPushButton* ThemedQuestion::addConfirmButton(const QString& title, bool destructive) {
    QPushButton* button = addButton(title, destructive ? QMessageBox::DestructiveRole : QMessageBox::AcceptRole);
    button->setObjectName(destructive ? QStringLiteral("destructiveButton") : QStringLiteral("confirmButton"));
    button->setFont(AppFonts::font(12, QFont::Bold, language_));
    button->setCursor(Qt::PointingHandCursor);
    // Red with white words for what cannot be undone; the window's blue for a move to the Trash.
    const QColor fill = destructive ? QColor(0xB9, 0x1C, 0x1C) : QColor(0x1D, 0x4E, 0xD8);
    button->setStyleSheet(buttonStyle(fill, Qt::white, fill.darker(115)));
    button->setProperty("destructive", destructive);
    if (!destructive) setDefaultButton(button);
    return button;
}

QPushButton* ThemedQuestion::addCancelButton(const QString& title) {
    QPushButton* button = addButton(title, QMessageBox::RejectRole);
    button->setObjectName(QStringLiteral("cancelButton"));
    button->setFont(AppFonts::font(12, QFont::DemiBold, language_));
    button->setCursor(Qt::PointingHandCursor);
    const QColor fill = palette_.isDark() ? withOpacity(Qt::white, 0.10) : withOpacity(Qt::black, 0.06);
    button->setStyleSheet(buttonStyle(fill, palette_.inkPrimary(), palette_.hairlineBorder()));
    setEscapeButton(button);
    // With a destructive answer beside it, the safe answer is the one Return presses.
    if (!defaultButton()) setDefaultButton(button);
    return button;
}

void ThemedQuestion::ask() {
    // The card's own padding: the words keep clear of its rounded edge.
    if (layout()) {
        layout()->setContentsMargins(26, 22, 26, 20);
        layout()->setSpacing(12);
    }
    scrim_->setGeometry(scrim_->parentWidget()->rect());
    scrim_->show();
    scrim_->raise();
    open();
    centre();
    if (QPushButton* button = defaultButton()) button->setFocus(Qt::OtherFocusReason);
}

void ThemedQuestion::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    centre();
}

void ThemedQuestion::centre() {
    adjustSize();
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    resize(size);
    move((scrim_->width() - width()) / 2, std::max(0, (scrim_->height() - height()) / 3));
}

bool ThemedQuestion::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scrim_->parentWidget() && event->type() == QEvent::Resize) {
        scrim_->setGeometry(scrim_->parentWidget()->rect());
        centre();
    }
    return QMessageBox::eventFilter(watched, event);
}

void ThemedQuestion::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(1, 1, -1, -1);
    // An opaque base under the glass keeps the words legible over whatever the window shows.
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette_.canvasBase());
    painter.drawRoundedRect(card, kRadius, kRadius);
    paintGlassCard(painter, card, palette_, false, false, palette_.cobalt(), kRadius);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(palette_.hairlineBorder(), 1));
    painter.drawRoundedRect(card, kRadius, kRadius);
}
