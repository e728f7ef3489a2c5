// The purge history as the program finds it on disk: the history file and the journal of a purge that
// never ended (the single journal of older versions). Loading, saving and loading again must give the same
// records (less those whose item has left the Trash), and a file the store cannot read must never be lost
// (it is set aside before anything is written over it).
#include <QDir>

#include "FuzzScratch.h"
#include "core/history/PurgeHistoryStore.h"
#include "core/history/PendingHistoryJournal.h"
#include "platform/files/ItemExists.h"

namespace {

const FuzzScratch& scratch() {
    static const FuzzScratch folder;
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const FuzzScratch& root = scratch();
    root.clear();
    // The first byte says where the rest goes: the history file, the journal, or split between both.
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const char where = input.isEmpty() ? 0 : input.at(0);
    const QByteArray body = input.mid(1);
    const QString file = QStringLiteral("Kestrale/purge-history.json");
    const QString journal = QStringLiteral("Kestrale/purge-history.pending");
    switch (static_cast<unsigned char>(where) % 3) {
        case 0: root.write(file, body); break;
        case 1: root.write(journal, body); break;
        default: {
            const qsizetype cut = body.indexOf('\0');
            root.write(file, cut < 0 ? body : body.left(cut));
            root.write(journal, cut < 0 ? QByteArray() : body.mid(cut + 1));
        }
    }

    const QList<PurgeHistoryRecord> first = PurgeHistoryStore::loadRecords(root.path());
    FUZZ_CHECK(first.size() <= body.size());
    // The save takes the journal in, and removes it (or sets it aside when a line could not be read).
    FUZZ_CHECK(PurgeHistoryStore::saveRecords(first, root.path()) == 0);
    FUZZ_CHECK(!PendingHistoryJournal::leftBehind(root.path()));
    const QList<PurgeHistoryRecord> second = PurgeHistoryStore::loadRecords(root.path());
    // The save writes back every record it loaded, in order, except one whose item is gone from the folder
    // its Trash entry should be in (another process emptied it): that record is no longer written.
    QList<PurgeHistoryRecord> kept = first;
    ItemExists::GoneFromFolders gone;
    kept.removeIf([&second, &gone](const PurgeHistoryRecord& record) {
        return !second.contains(record) && gone(record.trashedURL.path());
    });
    FUZZ_CHECK(kept == second);

    // Every record the history writes comes back, whatever its names hold (noncharacters included).
    {
        // A file name never holds "/" or NUL, so neither may the name the property builds.
        QString name = QString::fromUtf8(body.left(64)) + QChar(0xFFFE) + QChar(0xFDD0);
        name.remove(QLatin1Char('/')).remove(QChar(0));
        const PurgeHistoryRecord written{QStringLiteral("id"), QUuid(), name, QUrl::fromLocalFile(u'/' + name),
                                         QUrl::fromLocalFile(QStringLiteral("/t/files/") + name), 1, Date{1.0}, name};
        const auto again = decodeHistory(encodeHistory({written}));
        FUZZ_CHECK(again.has_value() && again->size() == 1);
        FUZZ_CHECK(again->first().originalURL.toLocalFile() == written.originalURL.toLocalFile());
        FUZZ_CHECK(again->first().name == written.name);
    }

    // The stored form alone: what decodes encodes to text that decodes to the same records.
    if (const auto decoded = decodeHistory(body)) {
        const auto again = decodeHistory(encodeHistory(*decoded));
        FUZZ_CHECK(again.has_value());
        FUZZ_CHECK(*again == *decoded);
    }
    return 0;
}
