#pragma once

#include <QFlags>
#include <functional>

class MainView;
class QObject;
// Declared in scanner/FollowScanner.h, which the callers include for the flags' values.
enum class ScannerConcern : unsigned;
using ScannerConcerns = QFlags<ScannerConcern>;

// Runs `refresh` (in `receiver`'s lifetime) whenever the window's state, language or appearance
// changes, and, once the scanner exists, whenever it publishes one of `concerns`.
void refreshOnWindowChanges(MainView& window, QObject* receiver, ScannerConcerns concerns,
                            std::function<void()> refresh);
