#pragma once

#include <QUrl>

// What is at a trashed item's place, told by lstat: there, gone, or not knowable (access refused).
enum class TrashFileDisposition { present, deleted, permissionRestricted };

// The result of bringing one trashed item back.
struct SafeRestoreOutcome {
    enum class Kind {
        restored,              // the item lies at `url`
        missingFromTrash,      // the item is no longer in the Trash
        permissionRestricted,  // the system refused access to the item or to the target folder
        failed,                // anything else, including every restore name being taken
        notRecordedItem,       // the Trash holds another item under the record's name; nothing moved
    };

    Kind kind = Kind::failed;
    QUrl url;                 // restored only: the original location, or a numbered restore name
    bool wasRenamed = false;  // restored only: true when `url` is a numbered restore name

    static SafeRestoreOutcome restored(const QUrl& url, bool wasRenamed) { return {Kind::restored, url, wasRenamed}; }
    static SafeRestoreOutcome missingFromTrash() { return {Kind::missingFromTrash, {}, false}; }
    static SafeRestoreOutcome permissionRestricted() { return {Kind::permissionRestricted, {}, false}; }
    static SafeRestoreOutcome failed() { return {Kind::failed, {}, false}; }
    static SafeRestoreOutcome notRecordedItem() { return {Kind::notRecordedItem, {}, false}; }

    bool operator==(const SafeRestoreOutcome&) const = default;
};
