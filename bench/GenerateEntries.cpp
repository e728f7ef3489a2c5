// Builds the trees that time many entries rather than much data:
//   flat:  one folder of N files, most of them small, one in 400 big enough to be listed (600 kB);
//   tree:  a home whose Documents hold N files in a branchy tree (10 wide, 4 deep, one in 9973 of
//          them 4 MB, so the survey has duplicate candidates to compare), the way a big checkout or photo
//          library lands in a home;
//   deep:  a home whose Projects hold N small files in 40 projects, each with a Python virtual
//          environment and nested node_modules that keep their files 12 to 14 levels below the
//          project, the way installed dependencies land.
//   cards: a home whose Library/Caches holds N per-application cache folders of 2.3 MB, each above the
//          per-app cache card's 2 MiB, so that card has N items; half of them belong to applications
//          installed in the home's Applications folder (bundles of 6 MB, above the 5 MiB an application
//          must weigh to be listed), a quarter to applications no longer installed whose support folder
//          (600 kB) is left behind, a quarter to nobody. The file in every cache folder is a hard link
//          to one file, and so is every bundle's program: each folder is measured on its own and counts
//          its link whole, as it would a file of its own, while the files take 9 MB of disk whatever N
//          (the 4,000-folder home takes about 60 MB with its folders).
//   profiles: a home whose ~/.cache/chromium holds N Chromium profiles ("Profile <k>"), each with the
//          disk and code caches the browser card offers (hard links to one 3.5 MB file, above the
//          card's 3 MiB) beside its
//          Cookies, History, Preferences and Local Storage, and Chromium installed as an AppImage in
//          ~/.local/bin, whose row keeps the rest of the cache folder: every profile is looked through
//          and split (scanned with bench_ScanDriver --desktop).
// Every size follows from the file's number, so two runs build the same tree.
//
// Usage: bench_GenerateEntries <root> flat|tree|deep|cards|profiles <count>
// Leaves "<root>.built" holding the kind and count; a second call with the same ones does nothing.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "support/BenchText.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "GenerateEntries: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

void makeFolders(const std::string& path) {
    for (std::size_t at = 1;; ++at) {
        at = path.find('/', at);
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) fail("mkdir " + part);
        if (at == std::string::npos) return;
    }
}

void writeFile(const std::string& path, std::int64_t size) {
    static const std::string payload(1 << 20, 'k');
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create " + path);
    for (std::int64_t done = 0; done < size;) {
        const auto length = static_cast<std::size_t>(std::min<std::int64_t>(size - done, std::int64_t(payload.size())));
        if (::write(fd, payload.data(), length) != static_cast<ssize_t>(length)) fail("write " + path);
        done += static_cast<std::int64_t>(length);
    }
    ::close(fd);
}

// Small sizes spread over 0..6000 bytes, from the file's number.
std::int64_t smallSize(long i) { return (i * 2654435761L) % 6001; }

void flat(const std::string& root, long count) {
    makeFolders(root);
    for (long i = 0; i < count; ++i) {
        writeFile(root + "/file" + BenchText::integer(i) + ".dat", i % 400 == 17 ? 600'000 : smallSize(i));
    }
}

void tree(const std::string& root, long count) {
    constexpr int kWidth = 10;
    constexpr int kDepth = 4;
    const long leaves = 10'000;
    const long perLeaf = std::max<long>(1, count / leaves);
    long made = 0;
    for (long leaf = 0; leaf < leaves && made < count; ++leaf) {
        std::string folder = root + "/Documents/tree";
        long rest = leaf;
        for (int d = 0; d < kDepth; ++d) {
            folder += "/d" + BenchText::integer(rest % kWidth);
            rest /= kWidth;
        }
        makeFolders(folder);
        const long here = leaf == leaves - 1 ? count - made : std::min(perLeaf, count - made);
        for (long i = 0; i < here; ++i, ++made) {
            // Every big size comes about three times, with the same bytes: groups to hash.
            const std::int64_t size = made % 9973 == 5 ? 4'000'000 + (made / 9973) % 50 * 4096 : smallSize(made);
            writeFile(folder + "/f" + BenchText::integer(i) + ".txt", size);
        }
    }
}

void deep(const std::string& root, long count) {
    constexpr long kProjects = 40;
    constexpr long kPerFolder = 25;
    for (long first = 0; first < count; first += kPerFolder) {
        const long folderNumber = first / kPerFolder;
        const std::string project = root + "/Projects/p" + BenchText::integer(folderNumber % kProjects);
        const long n = folderNumber / kProjects;
        std::string folder;
        if (n % 2 == 0) {
            folder = project + "/.venv/lib/python3.11/site-packages/m" + BenchText::integer(n % 60) + "/s" +
                     BenchText::integer(n / 60 % 8) + "/core/include/impl/detail/v" + BenchText::integer(n / 480);
        } else {
            folder = project + "/node_modules/n" + BenchText::integer(n % 30) + "/node_modules/n" +
                     BenchText::integer(n / 30 % 6) + "/node_modules/x/lib/esm/internal/src/v" +
                     BenchText::integer(n / 180);
        }
        makeFolders(folder);
        for (long i = first; i < std::min(count, first + kPerFolder); ++i) {
            writeFile(folder + "/f" + BenchText::integer(i - first) + ".js", smallSize(i));
        }
    }
}

void link(const std::string& target, const std::string& path) {
    if (::link(target.c_str(), path.c_str()) != 0) fail("link " + path);
}

void cards(const std::string& root, long count) {
    const std::string shared = root + "/.shared";
    makeFolders(shared);
    writeFile(shared + "/cache.bin", 2'300'000);
    writeFile(shared + "/program", 6'000'000);
    writeFile(shared + "/state.bin", 600'000);
    makeFolders(root + "/Applications");
    for (long k = 0; k < count; ++k) {
        const std::string id = "com.example.app" + BenchText::integer(k);
        const std::string cache = root + "/Library/Caches/" + id;
        makeFolders(cache);
        link(shared + "/cache.bin", cache + "/cache.bin");
        if (k % 4 < 2) {
            const std::string name = "App " + BenchText::integer(k);
            const std::string contents = root + "/Applications/" + name + ".app/Contents";
            makeFolders(contents + "/MacOS");
            const std::string plist =
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                "<plist version=\"1.0\">\n<dict>\n"
                "  <key>CFBundleIdentifier</key>\n  <string>" + id + "</string>\n"
                "  <key>CFBundleName</key>\n  <string>" + name + "</string>\n"
                "</dict>\n</plist>\n";
            const int fd = ::open((contents + "/Info.plist").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            if (fd < 0 || ::write(fd, plist.data(), plist.size()) != static_cast<ssize_t>(plist.size())) {
                fail("write " + contents + "/Info.plist");
            }
            ::close(fd);
            link(shared + "/program", contents + "/MacOS/" + name);
        } else if (k % 4 == 2) {
            const std::string support = root + "/Library/Application Support/" + id;
            makeFolders(support);
            link(shared + "/state.bin", support + "/state.bin");
        }
    }
}

void profiles(const std::string& root, long count) {
    const std::string shared = root + "/.shared";
    makeFolders(shared);
    writeFile(shared + "/cache.bin", 3'500'000);
    writeFile(shared + "/program", 6'000'000);
    makeFolders(root + "/.local/bin");
    link(shared + "/program", root + "/.local/bin/Chromium-120.AppImage");
    for (long k = 0; k < count; ++k) {
        const std::string profile = root + "/.cache/chromium/Profile " + BenchText::integer(k + 1);
        makeFolders(profile + "/Cache/Cache_Data");
        link(shared + "/cache.bin", profile + "/Cache/Cache_Data/data_0");
        makeFolders(profile + "/Code Cache/js");
        link(shared + "/cache.bin", profile + "/Code Cache/js/index");
        makeFolders(profile + "/Local Storage/leveldb");
        writeFile(profile + "/Local Storage/leveldb/000003.log", smallSize(k));
        for (const char* data : {"/Cookies", "/History", "/Preferences"}) writeFile(profile + data, smallSize(k + 1));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4 || argv[1][0] != '/' ||
        (std::strcmp(argv[2], "flat") != 0 && std::strcmp(argv[2], "tree") != 0 && std::strcmp(argv[2], "deep") != 0 &&
         std::strcmp(argv[2], "cards") != 0 && std::strcmp(argv[2], "profiles") != 0)) {
        std::fprintf(stderr, "usage: %s <absolute-root> flat|tree|deep|cards|profiles <count>\n", argv[0]);
        return 2;
    }
    const std::string root = argv[1];
    const std::string kind = argv[2];
    const long count = std::strtol(argv[3], nullptr, 10);
    const std::string stamp = kind + " " + BenchText::integer(count) + "\n";
    const std::string marker = root + ".built";
    if (FILE* f = std::fopen(marker.c_str(), "r")) {
        char buffer[64] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        if (std::string(buffer, n) == stamp) return 0;
    }
    struct stat existing {};
    if (::lstat(root.c_str(), &existing) == 0) {
        std::fprintf(stderr, "GenerateEntries: %s exists but was not built with these settings; remove it first\n",
                     root.c_str());
        return 1;
    }
    if (kind == "flat") flat(root, count);
    else if (kind == "deep") deep(root, count);
    else if (kind == "cards") cards(root, count);
    else if (kind == "profiles") profiles(root, count);
    else tree(root, count);
    if (FILE* f = std::fopen(marker.c_str(), "w")) {
        std::fputs(stamp.c_str(), f);
        std::fclose(f);
    }
    std::printf("built %s (%s %ld)\n", root.c_str(), kind.c_str(), count);
    return 0;
}
