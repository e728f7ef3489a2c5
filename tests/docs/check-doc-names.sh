#!/usr/bin/env bash
# Checks that the code names, source paths and programs README.md and docs/ARCHITECTURE.md cite in
# backticks exist in the source tree, so the documents never send a reader to a name the code has lost.
#   bash tests/docs/check-doc-names.sh [source folder] [document...]
# A cited span is read word by word:
#   - a code name (A::b, a call such as name() or name(...), camelCase, or a CamelCase word with two
#     capitals) must be a word of the sources, tests, benchmarks, fuzz targets, gallery or build files;
#     A::b must be written so somewhere, or A and b must stand in one file; "A::b..." names a family;
#   - a path of the tree (src/..., tests/..., a layer's folder such as core/history, a file name such as
#     ScanRun.cpp) must exist; what follows a placeholder (<target>) is not checked;
#   - test_<layer> must be a test program, bench_<name> a benchmark, kestrale_<name> a CMake function
#     or target, -DKESTRALE_<OPTION>=... an option.
# Places in the user's home (~/...), environment variables, commands of the system and folder names
# are not code names and are not checked. Reads files only; no network, no build needed.
set -euo pipefail
export LC_ALL=C
root="$(cd "${1:-$(dirname "$0")/../..}" && pwd)"
shift || true
documents=("$@")
[ ${#documents[@]} -gt 0 ] || documents=(README.md docs/ARCHITECTURE.md)
self="$(cd "$(dirname "$0")" && pwd)"

# Words that look like code names but name things outside the code. Add a word
# here only when it is not a name of this program (a folder name of another program, say): fontconfig's
# functions, which the performance notes name.
allowed=(FcFontMatch FcFontSort)

cd "$root"
# The tree the documents describe: everything but build output, the version-control folder, the
# documents themselves and this check.
corpus=()
while IFS= read -r -d '' file; do corpus+=("$file"); done < <(
    find src tests bench fuzz gallery scripts cmake data .ci CMakeLists.txt CMakePresets.json -type f \
        -not -path "${self#"$root"/}/*" -print0 2>/dev/null)
[ ${#corpus[@]} -gt 100 ] || { echo "check-doc-names: no source tree at $root" >&2; exit 2; }

declare -A words=() qualified=() basenames=()
while IFS= read -r word; do words["$word"]=1; done < <(
    grep -ohIE '[A-Za-z_][A-Za-z0-9_]*' "${corpus[@]}" | sort -u)
while IFS= read -r word; do qualified["$word"]=1; done < <(
    grep -ohIE '[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)+' "${corpus[@]}" | sort -u)
while IFS= read -r -d '' file; do
    name="${file##*/}"
    basenames["$name"]=1
    # A file's stem names its class or test suite too (DesktopWordsTest).
    if [ -n "${name%%.*}" ]; then words["${name%%.*}"]=1; fi
done < <(
    find . -path ./.git -prune -o -path './build*' -prune -o -type f -print0)
for word in "${allowed[@]}"; do words["$word"]=1; done

failures=0
fail() {
    echo "$document: \`$span\`: $*" >&2
    failures=$((failures + 1))
}

# A name a reader would look up in the code (see the header).
looksLikeCodeName() {
    local name="$1" call="$2"
    [[ "$name" == *::* ]] && return 0
    [[ "$call" == 1 && "$name" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]] && return 0
    [[ "$name" =~ ^[a-z][a-z0-9]*[A-Z][A-Za-z0-9]*$ ]] && return 0
    [[ "$name" =~ ^[A-Z][A-Za-z0-9]*[A-Z][A-Za-z0-9]*$ && "$name" =~ [a-z] ]] && return 0
    return 1
}

checkCodeName() {
    local name="$1" family="$2"
    if [[ "$name" == *::* ]]; then
        if [ "$family" = 1 ]; then
            local known
            for known in "${!qualified[@]}"; do [[ "$known" == "$name"* ]] && return 0; done
            fail "no name of the code begins with $name"
            return
        fi
        [ -n "${qualified[$name]:-}" ] && return 0
        local outer="${name%%::*}" inner="${name##*::}"
        if [ -n "${words[$outer]:-}" ] && [ -n "${words[$inner]:-}" ] &&
            grep -lwF -- "$outer" "${corpus[@]}" 2>/dev/null | xargs -r grep -qwF -- "$inner"; then
            return 0
        fi
        fail "the code has no $name"
        return
    fi
    [ -n "${words[$name]:-}" ] || fail "the code has no $name"
}

checkPath() {
    local path="${1%%<*}"
    if [[ "$1" == */* ]]; then
        path="${path%/}"
        # Only paths of this tree: their first folder is one of the tree's or a layer's of src/.
        local first="${path%%/*}"
        [ -n "$first" ] && { [ -d "$first" ] || [ -d "src/$first" ]; } || return 0
        local candidate
        for candidate in "$path" "src/$path" "src/$path.h" "src/$path.cpp"; do
            [ -e "$candidate" ] && return 0
        done
        fail "no $path in the tree"
    elif [[ "$1" != *"<"* ]]; then
        [ -n "${basenames[$path]:-}" ] || fail "no file named $path in the tree"
    fi
    return 0
}

checkProgram() {
    local name="$1"
    case "$name" in
        test_*)
            grep -qE "kestrale_tests\(${name#test_}[ )]" tests/CMakeLists.txt ||
                fail "no test program $name" ;;
        bench_*)
            [ -f "bench/${name#bench_}.cpp" ] || fail "no benchmark $name (bench/${name#bench_}.cpp)" ;;
        kestrale_*)
            grep -qE "(function\(|add_executable\(|add_library\(|add_custom_target\()${name}[ )]" \
                CMakeLists.txt cmake/*.cmake */CMakeLists.txt || fail "no CMake function or target $name" ;;
    esac
}

checkWord() {
    local word="$1"
    case "$word" in
        '~'* | '$'* | /* | '<'* | '['* | build/* | build-*/* | *://* | [A-Z]*=*) return ;;
        -D*=*)
            local option="${word#-D}"
            option="${option%%=*}"
            if [[ "$option" == KESTRALE_* ]]; then
                grep -qwF -- "$option" CMakeLists.txt cmake/*.cmake CMakePresets.json ||
                    fail "no CMake option $option"
            fi
            return ;;
        -*) return ;;
    esac
    if [[ "$word" =~ ^(test|bench|kestrale)_[A-Za-z0-9_]+(\(.*\))?$ ]]; then
        checkProgram "${word%%(*}"
        return
    fi
    # A bare file ending (".desktop") names a kind of file, not one of ours.
    [[ "$word" =~ ^\.[A-Za-z0-9]+$ ]] && return
    if [[ "$word" == */* || "$word" =~ \.(cpp|h|sh|txt|png|desktop|xml|cmake)$ ]]; then
        checkPath "$word"
        return
    fi
    # A code name, its arguments and template arguments left out: "name(...)", "Model<Item>",
    # "Texts4{en, ...}.pick(language)" (both Texts4 and pick).
    local call=0
    [[ "$word" == *"("* ]] && call=1
    local family=0
    [[ "$word" == *... ]] && family=1
    local bare="${word%...}"
    while [[ "$bare" =~ ^(.*)(\([^\)]*\)|<[^>]*>|\{[^\}]*\})(.*)$ ]]; do
        bare="${BASH_REMATCH[1]}${BASH_REMATCH[3]}"
    done
    local part parts
    read -r -a parts <<<"${bare//./ }"
    for part in "${parts[@]}"; do
        [[ "$part" =~ ^[A-Za-z_][A-Za-z0-9_]*(::~?[A-Za-z_][A-Za-z0-9_]*)*$ ]] || continue
        if looksLikeCodeName "$part" "$call"; then checkCodeName "$part" "$family"; fi
    done
    return 0
}

for document in "${documents[@]}"; do
    [ -f "$document" ] || { echo "check-doc-names: no $document" >&2; exit 2; }
    # Spans may wrap onto the next line; braces, parentheses and placeholders (<data home>) keep their
    # words together as one word.
    while IFS= read -r span; do
        span="${span#\`}"
        span="${span%\`}"
        read -r -a spanWords <<<"$span"
        for word in "${spanWords[@]}"; do checkWord "$word"; done
    done < <(tr '\n' ' ' <"$document" | grep -oE '`[^`]+`' |
        sed -E ':a; s/(\{[^} ]*) /\1/; ta; :b; s/(\([^) ]*) /\1/; tb; :c; s/(<[^> ]*) /\1/; tc')
done

if [ "$failures" -gt 0 ]; then
    echo "check-doc-names: $failures cited names or paths are not in the tree" >&2
    exit 1
fi
echo "check-doc-names: every cited code name and path of ${documents[*]} is in the tree"
