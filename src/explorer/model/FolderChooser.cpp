#include "explorer/model/FolderChooser.h"

#include <QFileDialog>
#include <QStringList>

namespace FolderChoosers {

std::optional<QUrl> chooseWithDialog(const QUrl& start, const QString& confirmText) {
    QFileDialog dialog;
    dialog.setFileMode(QFileDialog::Directory);
    // The built-in dialog, because desktop portals may ignore a custom confirm label.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(start.toLocalFile());
    dialog.setLabelText(QFileDialog::Accept, confirmText);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty()) return std::nullopt;
    return QUrl::fromLocalFile(chosen.first());
}

}  // namespace FolderChoosers
