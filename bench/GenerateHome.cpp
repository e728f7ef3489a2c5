// Builds a large synthetic home folder for the benchmarks, shaped like a real one: caches and
// application data with many small files, projects with dependency and build folders, personal
// folders holding large files, duplicate groups with same-size decoys, hard links and symbolic links,
// and an Applications folder with a few bundles whose caches are among the ones in Library.
// Everything follows from the seed and the scale, so two runs build the same tree.
//
// Usage: bench_GenerateHome <root> [--seed N] [--scale F]
//   scale 1 is about 300,000 files and 5 GB of real data in the large and duplicate files.
// Leaves "<root>.built" holding the seed and scale; a second call with the same ones does nothing.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::int64_t kMB = 1'000'000;
constexpr std::size_t kChunk = 1 << 20;

std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The generator's one source of choices; plain arithmetic so every platform makes the same ones.
struct Random {
    std::uint64_t state;
    std::uint64_t next() { return splitmix(state); }
    std::int64_t between(std::int64_t low, std::int64_t high) {  // inclusive
        return low + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(high - low + 1));
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }
};

struct Totals {
    long files = 0, folders = 0, hardLinks = 0, symlinks = 0, sparseFiles = 0, largeFiles = 0;
    long groups = 0, copies = 0, decoys = 0, appBundles = 0;
    std::int64_t smallBytes = 0, largeBytes = 0, duplicateBytes = 0, sparseApparent = 0, appBytes = 0;
};

Totals totals;

[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "GenerateHome: %s: %s\n", what.c_str(), std::strerror(errno));
    std::exit(1);
}

void makeFolders(const std::string& path) {
    std::size_t at = 1;
    while (true) {
        at = path.find('/', at);
        const std::string part = path.substr(0, at);
        if (::mkdir(part.c_str(), 0755) == 0) ++totals.folders;
        else if (errno != EEXIST) fail("mkdir " + part);
        if (at == std::string::npos) return;
        ++at;
    }
}

std::string num(std::int64_t value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Small files: content does not matter, only that blocks are really allocated.
void writeSmall(const std::string& path, std::int64_t size) {
    static const std::string payload(65536, 'k');
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create " + path);
    if (size > 0 && ::write(fd, payload.data(), static_cast<std::size_t>(size)) != size) fail("write " + path);
    ::close(fd);
    ++totals.files;
    totals.smallBytes += size;
}

void writeText(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) fail("create " + path);
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) fail("write " + path);
    ::close(fd);
    ++totals.files;
}

// Writes the same pseudo-random content (from `seed`) of `size` bytes to every path at once.
void writeContent(const std::vector<std::string>& paths, std::int64_t size, std::uint64_t seed) {
    std::vector<int> fds;
    for (const std::string& path : paths) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) fail("create " + path);
        fds.push_back(fd);
    }
    std::vector<std::uint64_t> chunk(kChunk / 8);
    std::uint64_t state = seed;
    for (std::int64_t done = 0; done < size;) {
        for (std::uint64_t& word : chunk) word = splitmix(state);
        const std::size_t length = static_cast<std::size_t>(std::min<std::int64_t>(kChunk, size - done));
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (::write(fds[i], chunk.data(), length) != static_cast<ssize_t>(length)) fail("write " + paths[i]);
        }
        done += static_cast<std::int64_t>(length);
    }
    for (int fd : fds) ::close(fd);
    totals.files += static_cast<long>(paths.size());
}

// Changes one byte of a copy so it differs from its group only there.
void flipByte(const std::string& path, std::int64_t offset) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) fail("open " + path);
    unsigned char byte = 0;
    if (::pread(fd, &byte, 1, offset) != 1) fail("read " + path);
    byte ^= 0x5A;
    if (::pwrite(fd, &byte, 1, offset) != 1) fail("write " + path);
    ::close(fd);
}

// Sizes never repeat between unrelated large files, so only intended groups have equal sizes.
std::set<std::int64_t> usedSizes;
std::int64_t freshSize(Random& random, std::int64_t low, std::int64_t high) {
    std::int64_t size = low + static_cast<std::int64_t>(std::exp(std::log(static_cast<double>(low)) +
                                                                random.unit() * std::log(double(high) / double(low)))) - low;
    size = std::clamp(size, low, high);
    while (!usedSizes.insert(size).second) ++size;
    return size;
}

struct Config {
    std::string root;
    std::uint64_t seed = 1;
    double scale = 1.0;
};

void smallTree(Random& random, const std::string& base, const std::string& prefix, long count, int width,
               int depth, std::int64_t maxSize) {
    // Folders `width` wide and `depth` deep; files spread evenly over the leaves.
    long leaves = 1;
    for (int d = 0; d < depth; ++d) leaves *= width;
    const long perLeaf = std::max<long>(1, count / leaves);
    long made = 0;
    for (long leaf = 0; leaf < leaves && made < count; ++leaf) {
        std::string folder = base;
        long rest = leaf;
        for (int d = 0; d < depth; ++d) {
            folder += "/" + prefix + num(rest % width);
            rest /= width;
        }
        makeFolders(folder);
        const long here = leaf == leaves - 1 ? count - made : std::min(perLeaf, count - made);
        for (long i = 0; i < here; ++i, ++made) {
            const std::string path = folder + "/f" + num(i) + (i % 3 == 0 ? ".json" : i % 3 == 1 ? ".dat" : ".js");
            writeSmall(path, random.between(0, maxSize));
            if (made % 199 == 7) {
                if (::link(path.c_str(), (path + ".hl").c_str()) != 0) fail("link " + path);
                ++totals.hardLinks;
            }
            if (made % 151 == 5) {
                if (::symlink(std::string("f").append(num(i)).c_str(), (folder + "/l" + num(i)).c_str()) != 0) fail("symlink");
                ++totals.symlinks;
            }
        }
        if (leaf % 37 == 3) {  // a link back up: walkers must not follow it
            if (::symlink("..", (folder + "/up").c_str()) != 0) fail("symlink");
            ++totals.symlinks;
        }
    }
}

const char* kPersonal[] = {"Desktop", "Downloads", "Movies", "Documents"};

// How many applications the cache folders belong to, and how many of them are installed.
long cacheOwners(double scale) { return std::max<long>(2, std::lround(120 * scale)); }
long installedApps(double scale) { return std::max<long>(3, std::lround(12 * scale)); }
constexpr std::int64_t kMaxAppExecutable = 40 * kMB;

// Bundles in <home>/Applications named and identified like some of the cache folders' owners, so the
// application scan finds their leftovers; every fourth one is too small to be listed. Built after
// everything else from a stream of its own, so the rest of the tree is the same as without it.
void applications(const Config& config) {
    Random random{config.seed ^ 0xA9911CA7105ULL};
    const long owners = cacheOwners(config.scale);
    const long count = std::min(owners, installedApps(config.scale));
    for (long i = 0; i < count; ++i) {
        const long a = i * owners / count;
        const std::string name = "App " + num(a);
        const std::string contents = config.root + "/Applications/" + name + ".app/Contents";
        makeFolders(contents + "/MacOS");
        writeText(contents + "/Info.plist",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                  "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                  "<plist version=\"1.0\">\n<dict>\n"
                  "  <key>CFBundleIdentifier</key>\n  <string>com.vendor" + num(a % 17) + ".app" + num(a) + "</string>\n"
                  "  <key>CFBundleName</key>\n  <string>" + name + "</string>\n"
                  "  <key>CFBundleExecutable</key>\n  <string>" + name + "</string>\n"
                  "  <key>CFBundlePackageType</key>\n  <string>APPL</string>\n"
                  "</dict>\n</plist>\n");
        const std::int64_t size = i % 4 == 3 ? random.between(kMB / 2, 2 * kMB)
                                             : freshSize(random, 6 * kMB, kMaxAppExecutable);
        writeContent({contents + "/MacOS/" + name}, size, random.next());
        smallTree(random, contents + "/Resources", "r", 40, 2, 1, 16000);
        ++totals.appBundles;
        totals.appBytes += size;
    }
}

void build(const Config& config) {
    Random random{config.seed};
    const double s = config.scale;
    const long files = std::max<long>(200, std::lround(300'000 * s));
    const std::string& home = config.root;
    makeFolders(home);

    // Many small files where applications keep theirs.
    const long apps = cacheOwners(s);
    for (long a = 0; a < apps; ++a) {
        smallTree(random, home + "/Library/Caches/com.vendor" + num(a % 17) + ".app" + num(a), "c",
                  files * 32 / 100 / apps, 4, 2, 4096);
        smallTree(random, home + "/Library/Application Support/App " + num(a), "s", files * 25 / 100 / apps, 3, 2,
                  12000);
    }
    // Projects with their dependency and build folders.
    const long projects = std::max<long>(1, std::lround(40 * s));
    for (long p = 0; p < projects; ++p) {
        const std::string project = home + "/Developer/project" + num(p);
        smallTree(random, project + "/node_modules", "pkg", files * 25 / 100 / projects, 6, 2, 6000);
        smallTree(random, project + "/target/debug", "deps", files * 8 / 100 / projects, 4, 1, 30000);
        smallTree(random, project + "/.venv/lib/python3.11/site-packages", "mod", files * 5 / 100 / projects, 5, 1,
                  8000);
        smallTree(random, project + "/src", "m", files * 2 / 100 / projects, 3, 1, 9000);
    }
    // Notes and such in the personal folders.
    for (const char* personal : kPersonal) {
        smallTree(random, home + "/" + personal + "/Notes", "n", files * 3 / 100 / 4, 3, 1, 20000);
    }

    // Large files of their own: real content in the personal folders, sparse films.
    const std::int64_t largeBudget = static_cast<std::int64_t>(1000 * kMB * s);
    for (std::int64_t spent = 0; spent < largeBudget;) {
        const std::int64_t size = std::min(freshSize(random, 3 * kMB, 120 * kMB), std::max(largeBudget - spent, 3 * kMB));
        usedSizes.insert(size);
        const std::string folder = home + "/" + kPersonal[random.between(0, 3)] + "/Large";
        makeFolders(folder);
        writeContent({folder + "/large" + num(totals.largeFiles) + ".bin"}, size, random.next());
        ++totals.largeFiles;
        totals.largeBytes += size;
        spent += size;
    }
    const long sparse = std::max<long>(2, std::lround(8 * s));
    makeFolders(home + "/Movies/Films");
    for (long i = 0; i < sparse; ++i) {
        const std::int64_t size = 1'000'000'000 + random.between(0, 3'000'000'000) * 2 + 1;  // odd: never a group size
        const std::string path = home + "/Movies/Films/film" + num(i) + ".mov";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::ftruncate(fd, size) != 0) fail("sparse " + path);
        ::close(fd);
        ++totals.files;
        ++totals.sparseFiles;
        totals.sparseApparent += size;
    }

    // Duplicate groups of 2 to 5 copies spread over the personal folders; every third group has a
    // decoy of the same size that differs only in the middle or in the last byte.
    const std::int64_t duplicateBudget = static_cast<std::int64_t>(4000 * kMB * s);
    for (std::int64_t spent = 0; spent < duplicateBudget;) {
        const long copies = static_cast<long>(random.between(2, 5));
        const bool decoy = totals.groups % 3 == 2;
        const std::int64_t room = (duplicateBudget - spent) / (copies + (decoy ? 1 : 0));
        std::int64_t size = freshSize(random, 3 * kMB, 200 * kMB);
        if (size > room) {
            usedSizes.erase(size);
            size = std::max<std::int64_t>(room, 3 * kMB);
            while (!usedSizes.insert(size).second) ++size;
        }
        const std::uint64_t seed = random.next();
        std::vector<std::string> paths;
        for (long c = 0; c < copies + (decoy ? 1 : 0); ++c) {
            const std::string folder = home + "/" + kPersonal[random.between(0, 3)] + "/Shared/set" + num(totals.groups);
            makeFolders(folder);
            paths.push_back(folder + "/copy" + num(c) + (c % 2 ? ".mp4" : ".zip"));
        }
        writeContent(paths, size, seed);
        if (decoy) {
            flipByte(paths.back(), totals.decoys % 2 ? size - 1 : size / 2);
            ++totals.decoys;
        }
        ++totals.groups;
        totals.copies += copies;
        totals.duplicateBytes += size * static_cast<std::int64_t>(paths.size());
        spent += size * static_cast<std::int64_t>(paths.size());
    }

    applications(config);
}

std::string mb(std::int64_t bytes) { return num(bytes / kMB) + " MB"; }

}  // namespace

int main(int argc, char** argv) {
    Config config;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) config.seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--scale" && i + 1 < argc) config.scale = std::strtod(argv[++i], nullptr);
        else if (!arg.empty() && arg[0] != '-') config.root = arg;
        else {
            std::fprintf(stderr, "usage: %s <root> [--seed N] [--scale F]\n", argv[0]);
            return 2;
        }
    }
    if (config.root.empty() || config.root[0] != '/' || !(config.scale > 0)) {
        std::fprintf(stderr, "usage: %s <absolute-root> [--seed N] [--scale F>0]\n", argv[0]);
        return 2;
    }
    while (config.root.size() > 1 && config.root.back() == '/') config.root.pop_back();

    const std::string stamp = "seed " + num(static_cast<std::int64_t>(config.seed)) + " scale " +
                              std::to_string(config.scale) + "\n";
    const std::string marker = config.root + ".built";
    if (FILE* f = std::fopen(marker.c_str(), "r")) {
        char buffer[128] = {};
        const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, f);
        std::fclose(f);
        if (std::string(buffer, n) == stamp) {
            std::printf("tree %s already built (%s)\n", config.root.c_str(), stamp.substr(0, stamp.size() - 1).c_str());
            return 0;
        }
    }
    struct stat existing {};
    if (::lstat(config.root.c_str(), &existing) == 0) {
        std::fprintf(stderr, "GenerateHome: %s exists but was not built with these settings; remove it first\n",
                     config.root.c_str());
        return 1;
    }

    // Real data: the large and duplicate files plus the small ones and their blocks, with room to spare.
    const std::int64_t needed = static_cast<std::int64_t>(config.scale * (5000 + 1800) * kMB) + 500 * kMB +
                                installedApps(config.scale) * kMaxAppExecutable;
    std::string parent = config.root.substr(0, config.root.rfind('/'));
    if (parent.empty()) parent = "/";
    makeFolders(parent);
    struct statvfs volume {};
    if (::statvfs(parent.c_str(), &volume) != 0) fail("statvfs " + parent);
    const std::int64_t available = static_cast<std::int64_t>(volume.f_bavail) * static_cast<std::int64_t>(volume.f_frsize);
    if (available < needed) {
        std::fprintf(stderr, "GenerateHome: needs about %s free on %s, only %s there; try a smaller --scale\n",
                     mb(needed).c_str(), parent.c_str(), mb(available).c_str());
        return 1;
    }

    build(config);

    if (FILE* f = std::fopen(marker.c_str(), "w")) {
        std::fputs(stamp.c_str(), f);
        std::fclose(f);
    }
    std::printf("built %s (seed %llu, scale %s)\n", config.root.c_str(), static_cast<unsigned long long>(config.seed),
                std::to_string(config.scale).c_str());
    std::printf("  %ld files, %ld folders, %ld hard links, %ld symbolic links\n", totals.files, totals.folders,
                totals.hardLinks, totals.symlinks);
    std::printf("  small files: %s; large files: %ld, %s; sparse films: %ld, %s apparent\n",
                mb(totals.smallBytes).c_str(), totals.largeFiles, mb(totals.largeBytes).c_str(), totals.sparseFiles,
                mb(totals.sparseApparent).c_str());
    std::printf("  duplicate groups: %ld (%ld copies, %ld same-size decoys), %s\n", totals.groups, totals.copies,
                totals.decoys, mb(totals.duplicateBytes).c_str());
    std::printf("  applications: %ld bundles, %s in their executables\n", totals.appBundles, mb(totals.appBytes).c_str());
    return 0;
}
