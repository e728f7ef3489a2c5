#pragma once

#include <QFlags>
#include <functional>

#include "core/models/ResultLists.h"

class QObject;
class StorageScanner;

// What a view of the scanner can follow, one flag per signal of the scanner.
enum class ScannerConcern : unsigned {
    overview = 1u << 0,
    results = 1u << 1,    // the contents of any result list
    selection = 1u << 2,  // the selection flags of any result list
    scanStatus = 1u << 3,
    cleaning = 1u << 4,
    purgeProgress = 1u << 5,
    history = 1u << 6,
    banner = 1u << 7,
    settings = 1u << 8,
};
Q_DECLARE_FLAGS(ScannerConcerns, ScannerConcern)
Q_DECLARE_OPERATORS_FOR_FLAGS(ScannerConcerns)

// Runs `refresh` (in `receiver`'s lifetime) whenever `scanner` publishes one of `concerns`.
void followScanner(StorageScanner& scanner, ScannerConcerns concerns, QObject* receiver,
                   const std::function<void()>& refresh);
// Runs `refresh` whenever the contents or the selection of one of `lists` change.
void followResultLists(StorageScanner& scanner, ResultLists lists, QObject* receiver,
                       const std::function<void()>& refresh);
