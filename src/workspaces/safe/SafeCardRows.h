#pragma once

#include "core/models/Models.h"
#include "language/AppLanguage.h"
#include "workspaces/safe/SafeCardRowModel.h"
#include "workspaces/shared/StandardRowDelegate.h"
#include "workspaces/shared/WorkspaceRowModel.h"

// The rule cards of the chosen category, one row each, named by their title in the window's language.
class SafeCardRowsModel : public WorkspaceItemsModel<SafeCacheRuleCard> {
    Q_OBJECT
public:
    using WorkspaceItemsModel::WorkspaceItemsModel;

    QString rowName(int row) const override;
    bool isChecked(int row) const override { return safeCardRowModel(item(row)).ticked; }
};

// One rule card as a painted row: checkbox, the card's symbol on a green-to-blue tile, the title with
// the item-count (or protected) pill, the promise, and the size with "Unchecked" under it while nothing
// of the card is ticked.
class SafeCardRowDelegate : public StandardRowDelegate {
    Q_OBJECT
public:
    explicit SafeCardRowDelegate(QObject* parent = nullptr);

    BadgePill pill(const SafeCacheRuleCard& card) const;
    QString titleText(const SafeCacheRuleCard& card) const;
    QString sizeText(const SafeCacheRuleCard& card) const;

protected:
    QColor accent() const override;
    void paintContent(QPainter& painter, const QRectF& body, const QModelIndex& index) const override;
    int measureCard(const QModelIndex& first) const override;
    qreal marginY() const override { return 12; }
    void lookChanged() override;
    const StandardRow& standardRow(const QModelIndex& index, const QSizeF& body) const override;

private:
    struct Fonts {
        QFont title, promise, size, unchecked;
    };
    struct LaidCard : StandardRow {
        bool protectedOptional = false;  // its size in the secondary ink
    };

    RowPainting::RowParts parts(const SafeCacheRuleCard& card, const SafeCardRowModel& model,
                                const BadgePill& pill) const;
    BadgePill pill(const SafeCardRowModel& model) const;
    const LaidCard& laidOut(const QModelIndex& index, const QSizeF& body) const;

    Fonts fonts_;
};
