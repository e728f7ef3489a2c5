// The startup entries of the config home: autostart desktop entries and systemd user units, whose file
// names and contents any program of the user's writes. The input's first line names the file, the rest
// is its content. Every entry listed must be a file of those two folders, and an entry offered for
// removal must be one whose name systemctl receives as a unit, after "--", never as an option.
#include "FuzzScratch.h"
#include "explorer/engine/StartupEntries.h"
#include "explorer/model/MaintenanceCommands.h"
#include "platform/Paths.h"
#include "platform/names/CommandOperandNames.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzScratch scratch;
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype newline = input.indexOf('\n');
    const QByteArray rawName = newline < 0 ? input : input.left(newline);
    const QByteArray content = newline < 0 ? QByteArray() : input.mid(newline + 1);
    const QString name = QString::fromUtf8(rawName);
    // Only a name the file system takes, and that survives the trip through text.
    if (name.isEmpty() || name.contains(u'/') || name.contains(QChar(0)) || name == u"." || name == u".." ||
        name.toUtf8() != rawName || rawName.size() > 200) {
        return 0;
    }
    scratch.clear();
    const QString config = scratch.file(QStringLiteral("home/.config"));
    scratch.write(QStringLiteral("home/.config/autostart/") + name, content);
    scratch.write(QStringLiteral("home/.config/systemd/user/") + name, content);
    const QStringList folders = StartupEntries::folders(config);
    const auto always = [](const QString&) { return true; };
    for (const LaunchAgentEntry& entry : StartupEntries::scan(config, {}, {})) {
        const QString parent = Paths::parentPath(entry.id);
        FUZZ_CHECK(folders.contains(parent));
        FUZZ_CHECK(entry.url.toLocalFile() == entry.id);
        if (entry.kind != StartupKind::userUnit) continue;
        const auto command = MaintenanceCommands::stopUserUnit(entry.label, always);
        FUZZ_CHECK(entry.offersRemoval == CommandOperandNames::isUnitName(entry.label));
        FUZZ_CHECK(entry.offersRemoval == command.has_value());
        if (!command) continue;
        FUZZ_CHECK(!entry.label.startsWith(u'-'));
        FUZZ_CHECK(command->arguments.size() >= 2);
        FUZZ_CHECK(command->arguments.at(command->arguments.size() - 2) == QStringLiteral("--"));
        FUZZ_CHECK(command->arguments.last() == entry.label);
    }
    return 0;
}
