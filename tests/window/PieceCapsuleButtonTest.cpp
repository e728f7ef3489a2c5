#include <gtest/gtest.h>

#include "appearance/AppFonts.h"
#include "window/PieceCapsuleButton.h"

// The button keeps its pieces' measures between layouts: new pieces are measured again, the same
// pieces set again keep theirs.
TEST(PieceCapsuleButton, ItsSizeFollowsItsPieces) {
    const QFont font = AppFonts::font(13, QFont::Bold, AppLanguage::en);
    const auto pieces = [&](const QString& words) {
        return QList<CapsulePiece>{CapsulePiece::symbol(QStringLiteral("trash.fill"), Qt::white, 12),
                                   CapsulePiece::words(words, Qt::white, font)};
    };
    PieceCapsuleButton button;
    button.setPieces(pieces(QStringLiteral("Clean (4.5 MB)")));
    const QSize shorter = button.sizeHint();
    button.setPieces(pieces(QStringLiteral("Clean (1,234.5 MB)")));
    const QSize longer = button.sizeHint();
    EXPECT_GT(longer.width(), shorter.width());
    EXPECT_EQ(longer.height(), shorter.height());
    button.setPieces(pieces(QStringLiteral("Clean (1,234.5 MB)")));
    EXPECT_EQ(button.sizeHint(), longer);
    button.setPieces(pieces(QStringLiteral("Clean (4.5 MB)")));
    EXPECT_EQ(button.sizeHint(), shorter);
    // A larger font is measured again, text and number of pieces unchanged.
    button.setPieces({CapsulePiece::symbol(QStringLiteral("trash.fill"), Qt::white, 12),
                      CapsulePiece::words(QStringLiteral("Clean (4.5 MB)"), Qt::white,
                                          AppFonts::font(20, QFont::Bold, AppLanguage::en))});
    EXPECT_GT(button.sizeHint().height(), shorter.height());
    EXPECT_GT(button.sizeHint().width(), shorter.width());
    EXPECT_EQ(button.text(), QStringLiteral("Clean (4.5 MB)"));
}
