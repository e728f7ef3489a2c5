#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "language/AppLanguage.h"
#include "window/AnchoredPopover.h"

class WindowModel;
class QScrollArea;
class QVBoxLayout;
class SpringRow;
struct PurgeHistoryRecord;

// The words of the restore history popover.
struct RestoreHistoryTexts {
    QString title;
    QString restoreAll;
    QString restore;
    QString empty;
    static RestoreHistoryTexts of(AppLanguage language);
};

// The purge history, newest first: each record's name and size with a button that puts that one record
// back (the popover stays open and the row leaves once the record does), and "Restore All", which
// always closes the popover, also when the scanner refuses to restore. Rows are kept by record across
// redraws: a record that leaves the history shrinks away along the restore's spring, one that comes
// (back) grows in, and a leaving row keeps its place until its motion ends.
class RestoreHistoryPopover : public AnchoredPopover {
    Q_OBJECT
public:
    explicit RestoreHistoryPopover(WindowModel& model, QWidget* parent = nullptr);

    void rebuild();
    void restoreAll();

    // The rows in list order, by record id, leaving ones included.
    QStringList rowOrder() const { return order_; }
    SpringRow* rowFor(const QString& recordId) const { return rows_.value(recordId); }

private:
    QWidget* makeRow(const PurgeHistoryRecord& record, const RestoreHistoryTexts& texts, AppLanguage language,
                     const Palette& palette);
    void syncRows(const QList<PurgeHistoryRecord>& records, const RestoreHistoryTexts& texts, AppLanguage language,
                  const Palette& palette);
    void forget(const QString& recordId);
    void fitList();

    WindowModel& model_;
    QWidget* content_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QWidget* list_ = nullptr;
    QVBoxLayout* listLayout_ = nullptr;
    QHash<QString, SpringRow*> rows_;
    // What each row was last drawn from, so a redraw that changes nothing keeps the row as it is.
    QHash<QString, QString> rowLooks_;
    QStringList order_;
    bool built_ = false;
};
