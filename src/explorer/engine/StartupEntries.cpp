#include "explorer/engine/StartupEntries.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Paths.h"
#include "platform/desktop/DesktopEntry.h"
#include "platform/files/ChildListing.h"
#include "platform/icons/KeyFile.h"
#include "platform/names/CommandOperandNames.h"

namespace StartupEntries {
namespace {

constexpr qint64 kUnreadableBytes = 1024;

std::optional<qint64> linkOrFileBytes(const QString& path) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
    return qint64(st.st_size);
}

// Ordered by lower-cased label; equal labels by lower-cased file name. Each key is computed once.
struct KeyedEntry {
    std::u32string labelKey;
    QString nameKey;
    LaunchAgentEntry entry;
};

QList<LaunchAgentEntry> sortedByLabel(std::vector<KeyedEntry>& keyed) {
    std::stable_sort(keyed.begin(), keyed.end(), [](const KeyedEntry& a, const KeyedEntry& b) {
        if (a.labelKey != b.labelKey) return a.labelKey < b.labelKey;
        return a.nameKey < b.nameKey;
    });
    QList<LaunchAgentEntry> entries;
    entries.reserve(qsizetype(keyed.size()));
    for (KeyedEntry& k : keyed) entries << std::move(k.entry);
    return entries;
}

void appendKeyed(std::vector<KeyedEntry>& keyed, const QString& name, LaunchAgentEntry entry) {
    std::u32string labelKey = entry.label.toLower().toStdU32String();
    keyed.push_back({std::move(labelKey), name.toLower(), std::move(entry)});
}

LaunchAgentEntry baseEntry(const QString& path, StartupKind kind) {
    LaunchAgentEntry entry;
    entry.id = path;
    entry.url = QUrl::fromLocalFile(path);
    entry.kind = kind;
    entry.sizeBytes = linkOrFileBytes(path).value_or(kUnreadableBytes);
    return entry;
}

QList<LaunchAgentEntry> autostartEntries(const QString& folder, const QSet<QString>& runningNamesLower) {
    std::vector<KeyedEntry> entries;
    for (const QString& name : listChildNames(folder)) {
        if (!name.endsWith(QLatin1String(".desktop"))) continue;
        const QString path = Paths::appending(folder, name);
        LaunchAgentEntry entry = baseEntry(path, StartupKind::autostartEntry);
        const std::optional<DesktopEntry> desktop = DesktopEntry::read(path);
        const QString label = desktop ? desktop->value("Name") : QString();
        entry.label = label.isEmpty() ? name.chopped(8) : label;
        const QString program = desktop ? desktop->program() : QString();
        entry.programSummary = program.isEmpty() ? name : Paths::lastPathComponent(program);
        entry.isEnabled = desktop && !desktop->isHidden() &&
                          desktop->value("X-GNOME-Autostart-enabled") != QLatin1String("false");
        entry.isRunning = entry.isEnabled && !program.isEmpty() &&
                          runningNamesLower.contains(Paths::lastPathComponent(program).toLower());
        appendKeyed(entries, name, std::move(entry));
    }
    return sortedByLabel(entries);
}

// The program of ExecStart, without systemd's prefixes ("-", "@", ":", "+", "!").
QString execStartProgram(const KeyFile& unit) {
    QString exec = unit.value(QStringLiteral("Service"), QStringLiteral("ExecStart")).value_or(QString()).trimmed();
    while (!exec.isEmpty() && QStringLiteral("-@:+!").contains(exec.front())) exec.remove(0, 1);
    return exec.section(u' ', 0, 0, QString::SectionSkipEmpty);
}

// The folders in which enabling a unit places a link named after it.
bool isLinkFolder(const QString& name) {
    return name.endsWith(QLatin1String(".wants")) || name.endsWith(QLatin1String(".requires")) ||
           name.endsWith(QLatin1String(".upholds"));
}

// A unit file that masks the unit: a link to /dev/null or an empty file. The unit starts nothing, and
// removing the mask would let the desktop's own unit of that name start again.
bool isMask(const struct stat& st) {
    return (S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3)) || (S_ISREG(st.st_mode) && st.st_size == 0);
}

QList<LaunchAgentEntry> userUnits(const QString& folder, const UnitActivity& activity) {
    const QStringList names = listChildNames(folder);
    QSet<QString> wanted;
    QHash<QString, QStringList> linksByUnit;
    for (const QString& name : names) {
        if (!isLinkFolder(name)) continue;
        const QString linkFolder = Paths::appending(folder, name);
        for (const QString& linked : listChildNames(linkFolder)) {
            if (name.endsWith(QLatin1String(".wants"))) wanted.insert(linked);
            linksByUnit[linked] << Paths::appending(linkFolder, linked);
        }
    }
    std::vector<KeyedEntry> entries;
    for (const QString& name : names) {
        const bool timer = name.endsWith(QLatin1String(".timer"));
        if (!timer && !name.endsWith(QLatin1String(".service"))) continue;
        const QString path = Paths::appending(folder, name);
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && (S_ISDIR(st.st_mode) || isMask(st))) continue;
        LaunchAgentEntry entry = baseEntry(path, StartupKind::userUnit);
        entry.label = name;
        // Removing a unit first stops it through systemctl, which gets the file's name as its operand.
        entry.offersRemoval = CommandOperandNames::isUnitName(name);
        const std::optional<KeyFile> unit = KeyFile::read(path);
        QString summary;
        if (unit && timer) summary = unit->value(QStringLiteral("Timer"), QStringLiteral("Unit")).value_or(QString());
        if (unit && !timer) summary = Paths::lastPathComponent(execStartProgram(*unit));
        entry.programSummary = summary.isEmpty() ? name : summary;
        entry.isEnabled = wanted.contains(name);
        entry.enableLinks = linksByUnit.value(name);
        const std::optional<bool> active = activity ? activity(name) : std::nullopt;
        entry.runningKnown = active.has_value();
        entry.isRunning = active.value_or(false);
        appendKeyed(entries, name, std::move(entry));
    }
    return sortedByLabel(entries);
}

}  // namespace

QStringList folders(const QString& configHome) {
    if (configHome.isEmpty()) return {};
    return {Paths::appending(configHome, QStringLiteral("autostart")),
            Paths::appending(configHome, QStringLiteral("systemd/user"))};
}

QList<LaunchAgentEntry> scan(const QString& configHome, const QSet<QString>& runningNamesLower,
                             const UnitActivity& activity) {
    const QStringList read = folders(configHome);
    if (read.isEmpty()) return {};
    return autostartEntries(read[0], runningNamesLower) + userUnits(read[1], activity);
}

UnitActivity cgroupUnitActivity() {
    const QString uid = QString::number(::getuid());
    return cgroupUnitActivity(QStringLiteral("/sys/fs/cgroup/user.slice/user-%1.slice/user@%1.service").arg(uid));
}

UnitActivity cgroupUnitActivity(const QString& managerGroup) {
    // The groups of the manager and of its slices, listed at the first question about a service.
    struct Groups {
        bool listed = false;
        bool readable = false;
        QSet<QString> names;
    };
    auto groups = std::make_shared<Groups>();
    return [managerGroup, groups](const QString& unitName) -> std::optional<bool> {
        if (!unitName.endsWith(QLatin1String(".service"))) return std::nullopt;
        if (!groups->listed) {
            groups->listed = true;
            const QStringList children = listChildNames(managerGroup);
            groups->readable = !children.isEmpty();
            for (const QString& child : children) {
                groups->names.insert(child);
                if (!child.endsWith(QLatin1String(".slice"))) continue;
                for (const QString& inner : listChildNames(Paths::appending(managerGroup, child))) {
                    groups->names.insert(inner);
                }
            }
        }
        if (!groups->readable) return std::nullopt;
        return groups->names.contains(unitName);
    };
}

}  // namespace StartupEntries
