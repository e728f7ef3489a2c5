#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <utility>

// What a cleaning operation reports when it ends, as a value: the window can render it in the display
// language from these fields instead of recognising words in a text that may hold file names. text()
// gives the banner in the active language.
struct CleaningBanner {
    enum class Kind {
        purge,                 // count cleaned, skippedCount, busyApplications, bytes freed, label, movedToTrash;
                               // with count 0 and something skipped, a failure that says why
        purgeHistoryNotSaved,  // a purge that moved items to the Trash (fields as purge) whose history could
                               // not be written; its records stay in memory for the next save
        undo,                  // count restored, bytes
        undoAlreadyGone,       // the newest batch has no copy left in the Trash
        restoreAll,            // count restored (at least 1), bytes
        restoreAllNothing,     // restore all brought nothing back: every item was gone from the Trash
        restoreAllFailed,      // restore all brought nothing back, and failedCount items are still in the Trash
        restoreSingle,         // name, folder it went back to, bytes restored
        restoreSingleRenamed,  // name: the new name it came back under, bytes restored
        restoreSingleGone,     // name: its Trash copy was gone before the attempt
        restoreSingleMissing,  // name: its Trash copy vanished during the attempt
        restoreSingleFailed,   // name: permission or other failure
        restoreSingleNotRecorded,  // name: the Trash holds another item under its name; the record stays
        ignore,                // label
        trashEmptied,          // count removed, bytes reclaimed
        trashAlreadyEmpty,
        trashUnreadable,       // the Trash could not be listed; nothing was removed
        historyPartlyUnreadable,  // at start: some records of the history file could not be read
        historyUnreadable,        // at start: the history file is there, but none of its records could be read
    };
    // The broad kind of outcome, for colour and icon choices.
    enum class Category { purge, restore, ignore, emptying, failure };

    Kind kind = Kind::purge;
    int count = 0;
    int skippedCount = 0;
    int deletedCount = 0;     // of count, with the Trash on: temporary items deleted for good, not moved
    int unrecordedCount = 0;  // of skippedCount: left in place because their way back could not be written
    int changedCount = 0;     // of skippedCount: not deleted for good because they changed since the scan
    int deniedCount = 0;      // of skippedCount: left in place because the user may not move or remove them
    int moveFailedCount = 0;  // of skippedCount: left in place because their move or removal failed otherwise
    // undo, restoreAll: of count, the items that came back under a new name ("… (Restored)") beside the
    // newer file that had taken their place.
    int renamedCount = 0;
    // undo, restoreAll, restoreAllFailed: the items that could not come back, and why when it is one reason.
    enum class RestoreFailure { mixed, permission, other, notRecordedItem };
    int failedCount = 0;
    RestoreFailure failureReason = RestoreFailure::mixed;
    // The history could not be written after the operation (any kind but the purge ones, which say so
    // through purgeHistoryNotSaved).
    bool historyNotSaved = false;
    qint64 bytes = 0;
    bool movedToTrash = true;
    QStringList busyApplications;  // sorted, distinct
    QString label;
    // purge: the display name of the one item cleaned, when count is 1 (the banner then names it), or of
    // the one item of a batch that moved nothing.
    QString name;
    QString folder;

    // A banner of that kind with every figure empty.
    static CleaningBanner of(Kind kind) {
        CleaningBanner banner;
        banner.kind = kind;
        return banner;
    }

    // The banner's words in each language. Traditional Chinese and Japanese are present only where the
    // banner has words of its own in them; otherwise the converted Simplified text and the English text
    // stand in for them.
    struct Texts {
        Texts(QString en, QString zhHans, std::optional<QString> zhHant = std::nullopt,
              std::optional<QString> ja = std::nullopt)
            : en(std::move(en)), zhHans(std::move(zhHans)), zhHant(std::move(zhHant)), ja(std::move(ja)) {}

        QString en;
        QString zhHans;
        std::optional<QString> zhHant;
        std::optional<QString> ja;
    };

    Category category() const;
    // A purge that removed nothing though it was given something: reported as a failure.
    bool isPurgeOfNothing() const;
    // The banner in the active language.
    QString text() const;
    Texts texts() const;
    // The words of the kind alone, before the failure and history suffixes.
    Texts ownTexts() const;

    bool operator==(const CleaningBanner&) const = default;
};

// A size as a banner shows it: DiskFormat's text, except that a count below 1 KB that is not 0 is
// written in bytes, so something that was removed never reads as 0 KB. Words in each language.
CleaningBanner::Texts bannerSize(qint64 bytes);

// The progress text shown while the Trash is emptied, in the active language.
QString trashEmptyingProgressText();
