#include "window/access/OnboardingOverlay.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QShortcut>
#include <QVariantAnimation>
#include <QVBoxLayout>

#include "appearance/Animations.h"
#include "appearance/AppFonts.h"
#include "appearance/AuroraBackdrop.h"
#include "appearance/GlassCard.h"
#include "appearance/SymbolIcon.h"
#include "platform/Paths.h"
#include "window/WindowModel.h"
#include "window/access/AccessTexts.h"
#include "window/access/MockOpenPanel.h"
#include "window/sidebar/SidebarPieces.h"

namespace {

// The main button: white label on a cobalt-to-emerald capsule.
class GradientCapsuleButton : public QPushButton {
public:
    explicit GradientCapsuleButton(QWidget* parent) : QPushButton(parent) {
        setCursor(Qt::PointingHandCursor);
        setFlat(true);
    }
    void setLabel(const QString& text, AppLanguage language) {
        setText(text);
        setFont(AppFonts::font(14.5, QFont::Black, language));
        const QFontMetrics metrics(font());
        setFixedSize(22 + 20 + 8 + metrics.horizontalAdvance(text) + 8 + 16 + 22, metrics.height() + 26);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(0, 0, 0, -2);
        QLinearGradient fill(body.topLeft(), body.topRight());
        fill.setColorAt(0, Palette::cobaltGlow());
        fill.setColorAt(1, Palette::emeraldGlow());
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
        qreal x = 22;
        SymbolIcon::paint(p, QRectF(x, 0, 20, body.height()), QStringLiteral("folder.badge.person.crop"), Qt::white, 15);
        x += 28;
        p.setFont(font());
        p.setPen(Qt::white);
        const qreal textWidth = QFontMetricsF(font()).horizontalAdvance(text());
        p.drawText(QRectF(x, 0, textWidth + 2, body.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
        SymbolIcon::paint(p, QRectF(x + textWidth + 8, 0, 16, body.height()), QStringLiteral("arrow.right"), Qt::white, 13);
    }
};

QLabel* wrappingLabel(QWidget* parent) {
    QLabel* label = plainLabel(parent);
    label->setWordWrap(true);
    return label;
}

}  // namespace

OnboardingOverlay::OnboardingOverlay(WindowModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("onboardingOverlay"));
    // Takes the pointer: nothing beneath can be clicked while the overlay shows.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(38, 38, 38, 38);
    row->setSpacing(34);
    panel_ = new MockOpenPanel(content);
    row->addWidget(panel_, 0, Qt::AlignVCenter);

    auto* textColumn = new QWidget(content);
    textColumn->setFixedWidth(420);
    auto* column = new QVBoxLayout(textColumn);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    auto* brandRow = new QHBoxLayout;
    brandRow->setSpacing(8);
    brandIcon_ = new QLabel(textColumn);
    brandIcon_->setFixedSize(30, 30);
    brand_ = plainLabel(textColumn);
    brandRow->addWidget(brandIcon_);
    brandRow->addWidget(brand_, 1);
    column->addLayout(brandRow);
    title_ = wrappingLabel(textColumn);
    explanation_ = wrappingLabel(textColumn);
    column->addWidget(title_);
    column->addWidget(explanation_);
    auto* promises = new QVBoxLayout;
    promises->setSpacing(9);
    for (int i = 0; i < 3; ++i) promises->addWidget(promiseRow(i));
    column->addLayout(promises);

    notice_ = new RoundedPanel(textColumn);
    auto* noticeRow = new QHBoxLayout(notice_);
    noticeRow->setContentsMargins(10, 10, 10, 10);
    noticeRow->setSpacing(8);
    noticeIcon_ = new QLabel(notice_);
    noticeText_ = wrappingLabel(notice_);
    noticeRow->addWidget(noticeIcon_, 0, Qt::AlignTop);
    noticeRow->addWidget(noticeText_, 1);
    column->addWidget(notice_);

    auto* action = new QVBoxLayout;
    action->setContentsMargins(0, 4, 0, 0);
    action->setSpacing(7);
    button_ = new GradientCapsuleButton(textColumn);
    button_->setObjectName(QStringLiteral("onboardingGrantButton"));
    action->addWidget(button_, 0, Qt::AlignLeft);
    auto* hintRow = new QHBoxLayout;
    hintRow->setSpacing(5);
    hintIcon_ = new QLabel(textColumn);
    hint_ = wrappingLabel(textColumn);
    hintRow->addWidget(hintIcon_, 0, Qt::AlignTop);
    hintRow->addWidget(hint_, 1);
    action->addLayout(hintRow);
    column->addLayout(action);
    row->addWidget(textColumn, 0, Qt::AlignVCenter);

    card_ = vantorGlassCard(content, Palette{}, false, Palette::cobaltGlow(), 28, this);
    auto* center = new QVBoxLayout(this);
    center->addStretch(1);
    center->addWidget(card_, 0, Qt::AlignHCenter);
    center->addStretch(1);

    connect(button_, &QPushButton::clicked, this, [this] { model_.grantHome(); });
    // The main button is the default action: Return and Enter press it.
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (isVisible()) model_.grantHome();
        });
    }

    // One swing there and back every 2.2 s, for as long as the overlay shows.
    pulseAnimation_ = new QVariantAnimation(this);
    pulseAnimation_->setStartValue(0.0);
    pulseAnimation_->setKeyValueAt(0.5, 1.0);
    pulseAnimation_->setEndValue(0.0);
    pulseAnimation_->setDuration(2200);
    pulseAnimation_->setEasingCurve(QEasingCurve::InOutQuad);
    pulseAnimation_->setLoopCount(-1);
    connect(pulseAnimation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        pulse_ = value.toReal();
        panel_->setPulse(pulse_);
    });

    model_.follow(WindowConcern::look | WindowConcern::access, this, [this] { refresh(); });
    refresh();
}

void OnboardingOverlay::refresh() {
    const WindowAccess access = model_.access();
    if (!access.known || !access.sandboxed || access.homeGranted) return;
    setLook(model_.palette(), model_.language(), Paths::lastPathComponent(access.realHomePath),
            access.bookmarkWasStale);
}

QWidget* OnboardingOverlay::promiseRow(int index) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(9);
    auto* icon = new QLabel(row);
    icon->setAlignment(Qt::AlignCenter);
    auto* text = wrappingLabel(row);
    promiseIcons_.insert(index, icon);
    promises_.insert(index, text);
    layout->addWidget(icon);
    layout->addWidget(text, 1);
    return row;
}

void OnboardingOverlay::setLook(const Palette& palette, AppLanguage language, const QString& homeName,
                                bool bookmarkWasStale) {
    palette_ = palette;
    language_ = language;
    const OnboardingTexts texts = onboardingTexts(language, homeName);
    panel_->setLook(palette, language, texts, homeName);
    card_->setAppearancePalette(palette);

    brandIcon_->setPixmap(appIconPixmap(30, 7, devicePixelRatioF()));
    styleLabel(brand_, AppFonts::font(13, QFont::Bold, language), palette.inkSecondary());
    brand_->setText(QStringLiteral("Kestrale"));
    styleLabel(title_, AppFonts::font(26, QFont::Black, language), palette.inkPrimary());
    title_->setText(texts.title);
    styleLabel(explanation_, AppFonts::font(13, QFont::Normal, language), palette.inkSecondary());
    explanation_->setText(texts.explanation);

    const QString icons[] = {QStringLiteral("lock.shield.fill"), QStringLiteral("arrow.uturn.backward.circle.fill"),
                             QStringLiteral("slider.horizontal.3")};
    const QColor tints[] = {Palette::emeraldGlow(), Palette::cobaltGlow(), Palette::violetGlow()};
    for (int i = 0; i < 3; ++i) {
        setSymbol(promiseIcons_[i], icons[i], tints[i], 13);
        promiseIcons_[i]->setFixedWidth(std::max(18, promiseIcons_[i]->width()));
        styleLabel(promises_[i], AppFonts::font(12.5, QFont::Medium, language), palette.inkPrimary());
        promises_[i]->setText(texts.promises.value(i));
    }

    static_cast<RoundedPanel*>(notice_)->setLook(withAlpha(Palette::amberGlow(), 0.12),
                                                 withAlpha(Palette::amberGlow(), 0.35), 0.8, 10);
    setSymbol(noticeIcon_, QStringLiteral("exclamationmark.arrow.triangle.2.circlepath"), Palette::amberGlow(), 11.5);
    styleLabel(noticeText_, AppFonts::font(11.5, QFont::Medium, language), palette.inkPrimary());
    noticeText_->setText(texts.staleNotice);
    notice_->setVisible(bookmarkWasStale);

    static_cast<GradientCapsuleButton*>(button_)->setLabel(texts.buttonTitle, language);
    setSymbol(hintIcon_, QStringLiteral("hand.point.up.left.fill"), palette.inkMuted(), 10.5);
    styleLabel(hint_, AppFonts::font(11, QFont::Medium, language), palette.inkMuted());
    hint_->setText(texts.hint);
    backdrop_ = {};
    update();
}

bool OnboardingOverlay::showsStaleNotice() const { return notice_->isVisibleTo(this); }

void OnboardingOverlay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QColor canvas = palette_.canvasBase();
    canvas.setAlphaF(0.94);
    p.fillRect(rect(), canvas);
    // The backdrop is flattened once into a picture and only that picture is blended in.
    if (backdrop_.size() != size() * devicePixelRatioF()) {
        backdrop_ = QPixmap(size() * devicePixelRatioF());
        backdrop_.setDevicePixelRatio(devicePixelRatioF());
        backdrop_.fill(Qt::transparent);
        QPainter b(&backdrop_);
        b.setRenderHint(QPainter::Antialiasing);
        paintAuroraBackdrop(b, QRectF(rect()), palette_);
    }
    p.setOpacity(0.9);
    p.drawPixmap(0, 0, backdrop_);
}

void OnboardingOverlay::resizeEvent(QResizeEvent* event) {
    backdrop_ = {};
    QWidget::resizeEvent(event);
}

void OnboardingOverlay::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    setFocus();
    // Every showing starts the pulse again, also after a revoke brings the overlay back.
    if (Animations::enabled()) pulseAnimation_->start();
}

void OnboardingOverlay::hideEvent(QHideEvent* event) {
    pulseAnimation_->stop();
    QWidget::hideEvent(event);
}
