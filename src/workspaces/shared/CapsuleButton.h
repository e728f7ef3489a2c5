#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QMargins>

#include "appearance/TextLine.h"
#include "language/AppLanguage.h"

// A plain button painted as a capsule: an optional symbol and a text in one row on a filled (or
// gradient) capsule. The select-all button, the sub-tab pill, the category chips and the card buttons
// are all made of it.
class CapsuleButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QString symbol;               // none when empty
        bool symbolAfterText = false;
        qreal symbolSize = 11;
        qreal textSize = 11;
        QFont::Weight weight = QFont::DemiBold;
        QColor foreground;
        QColor fill;                  // used when there is no gradient
        QColor gradientFrom;          // top-leading colour of a gradient fill, when valid
        QColor gradientTo;
        QMargins padding{10, 5, 10, 5};
        int spacing = 4;
        bool monospaced = false;      // the text in the fixed-width face (paths, chips, commands)
        qreal cornerRadius = -1;      // a rounded rectangle of this radius; a capsule when negative
        AppLanguage language = AppLanguage::en;

        bool operator==(const Look&) const = default;
    };

    explicit CapsuleButton(QWidget* parent = nullptr);

    void setLook(const Look& look);
    const Look& look() const { return look_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QFont textFont() const;
    // The text measured and shaped: again only when the text, the look or the room changed, never
    // per paint.
    struct Shaped {
        QString text;
        QFont font;
        qreal width = 0;      // the whole text's advance
        qreal room = -1;      // the room `line` was cut to; none yet when negative
        TextLine line;
        bool measured = false;
    };
    const Shaped& measured() const;
    const TextLine& lineFor(qreal room) const;

    Look look_;
    mutable Shaped shaped_;
};

// White at 0.07 on the dark palette, white on the light one: the capsule of a chip or pill that is not
// selected.
QColor unselectedCapsuleFill(bool isDark);
