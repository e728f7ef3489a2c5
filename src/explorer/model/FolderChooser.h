#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

// Asks the user for one folder, starting in `start`, with `confirmText` on the confirm button.
// None when the user cancels. Modal; main thread only.
using FolderChooser = std::function<std::optional<QUrl>(const QUrl& start, const QString& confirmText)>;

namespace FolderChoosers {
// The application's own folder dialog (folders only, one item).
std::optional<QUrl> chooseWithDialog(const QUrl& start, const QString& confirmText);
}
