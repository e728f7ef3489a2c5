// Finds the duplicate groups among the files of the given folders the way a home scan does (the
// survey walk feeding the duplicate collector, then hashing), and prints each group as its paths,
// one a line, groups separated by an empty line. Called by bench/run.sh next to jdupes, rmlint and
// fdupes, whose outputs it is compared with.
// Usage: bench_DuplicatesDriver <folder>...
#include <QFile>
#include <cstdio>

#include "scan/duplicates/DuplicateCollector.h"
#include "scan/survey/SurveyWalk.h"
#include "platform/ProcessSetup.h"

int main(int argc, char** argv) {
    ProcessSetup::beforeAnything();
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>...\n", argv[0]);
        return 2;
    }
    DuplicateCollector collector;
    SurveyWalk::Options options;
    options.smallestFile = DuplicateCollector::kMinimumCandidateSize;
    for (int i = 1; i < argc; ++i) {
        SurveyWalk::walkRoot(argv[i], options, [&](const SurveyWalk::WalkedFile& file) {
            collector.offer(file.path, file.logicalSize, DuplicateCollector::lowerExtension(file.name), file.identity);
        });
    }
    const auto groups = collector.buildGroups(QString(), DupKeepPolicy::oldest);
    for (const DuplicateFileGroup& group : groups) {
        for (const DuplicateFileMember& member : group.members) {
            std::printf("%s\n", QFile::encodeName(member.id).constData());
        }
        std::printf("\n");
    }
    return 0;
}
