#include "rules/cards/PackageAndAICachesCard.h"

#include "platform/Paths.h"
#include "platform/files/ChildListing.h"
#include "rules/conventions/FixedRule.h"
#include "rules/conventions/SafetyVocabulary.h"
#include "rules/conventions/SubItemMaker.h"
#include "rules/shared/DotCacheOwners.h"

namespace {

// For model weights the safety label and the note are the same words.
constexpr RuleText localAIModelWeights{"Local AI Model Weights (Manual Confirmation Required)",
                                       "本地 AI 模型权重（需手动确认）", nullptr, "ローカル AI モデルの重み（手動確認が必要）"};

// Children of ~/.cache: measured 11 levels deep, kept above 3 MiB.
constexpr int dotCacheDepth = 11;
constexpr int dotCacheKeepAboveMiB = 3;

constexpr RuleText aiWeightsName{"Local AI Model Weights (~/.cache/", "本地 AI 模型权重 (~/.cache/", nullptr,
                                 "ローカル AI モデルの重み (~/.cache/"};
constexpr RuleText aiWeightsVerification{
    "Multi-GB local LLM/vision weights; unchecked by default so offline models stay ready.",
    "本地大容量 AI 模型权重，默认不勾选保护。", nullptr,
    "数 GB のローカル LLM・画像モデルの重み。オフラインで使えるよう既定では選択しません。"};
constexpr RuleText uvName{"Python uv Wheel & HTTP Cache (~/.cache/uv)", "Python uv 下载缓存池 (~/.cache/uv)", nullptr,
                          "Python uv wheel・HTTP キャッシュ (~/.cache/uv)"};
constexpr RuleText toolchainName{"Developer Toolchain Cache (~/.cache/", "开发工具链缓存 (~/.cache/", nullptr,
                                 "開発ツールチェーンのキャッシュ (~/.cache/"};
constexpr RuleText toolchainNote{"Rebuildable package/compiler cache; virtualenvs & source untouched",
                                 "可自动重拉的工具链缓存，不影响虚拟环境与源码", nullptr,
                                 "再構築できるパッケージ・コンパイラのキャッシュ。仮想環境とソースには触れません"};
constexpr RuleText toolchainVerification{"Standard ~/.cache directory; re-fetched on demand.",
                                         "标准 ~/.cache 目录，按需自动重新拉取。", nullptr,
                                         "標準の ~/.cache フォルダ。必要に応じて再取得されます。"};

// Fixed locations below the home folder, measured 11 levels deep, kept above 2 MiB. The rows after the
// first thirteen are where the same tools keep their downloads on a Linux desktop.
constexpr std::array<FixedRule, 18> fixedRules{{
    {"Library/pnpm/store", 11, 2, true,
     {"pnpm Content-Addressable Store", "pnpm 全局内容寻址缓存池"},
     {"Cached pnpm package store (~/Library/pnpm/store)", "pnpm 全局包存储池，项目重装可按需拉取"},
     SafetyVocabulary::rebuildable,
     {"~/Library/pnpm/store tarball/CAS cache; active project source untouched.", "pnpm 标准全局缓存目录，不改动项目源码。"}},
    {".npm", 11, 2, true,
     {"npm Global Tarball Cache (~/.npm)", "npm 全局压缩包缓存 (~/.npm)", nullptr, "npm グローバル tarball キャッシュ (~/.npm)"},
     {"Downloaded npm registry tarballs", "npm 下载归档缓存", nullptr, "ダウンロード済みの npm レジストリ tarball"},
     SafetyVocabulary::rebuildable,
     {"~/.npm registry cache; installed node_modules remain intact.", "~/.npm 下载缓冲，不影响现有 node_modules。", nullptr, "~/.npm のレジストリキャッシュ。インストール済みの node_modules はそのままです。"}},
    {".cargo/registry/cache", 11, 2, true,
     {"Rust Cargo Crate Registry Cache", "Rust Cargo 依赖包下载缓存", nullptr, "Rust Cargo クレートレジストリキャッシュ"},
     {"Cached .crate archives in ~/.cargo/registry/cache", "Cargo 历史 crate 归档缓存", nullptr, "~/.cargo/registry/cache にキャッシュされた .crate アーカイブ"},
     SafetyVocabulary::rebuildable,
     {"~/.cargo/registry/cache; re-downloaded automatically on cargo build.", "Cargo 标准注册表缓存，编译时按需重拉。", nullptr, "~/.cargo/registry/cache。cargo build 時に自動で再ダウンロードされます。"}},
    {".cargo/git/db", 11, 2, true,
     {"Rust Cargo Git Dependency DB", "Rust Cargo Git 仓库裸库缓存", nullptr, "Rust Cargo Git 依存関係データベース"},
     {"Cloned git crate repositories in ~/.cargo/git/db", "Cargo Git 依赖裸仓库缓存", nullptr, "~/.cargo/git/db にクローンされた Git クレートリポジトリ"},
     SafetyVocabulary::rebuildable,
     {"~/.cargo/git/db bare clones; re-fetched automatically by Cargo.", "Cargo Git 依赖缓存，下次构建自动拉取。", nullptr, "~/.cargo/git/db のベアクローン。Cargo が自動で再取得します。"}},
    {"Library/Caches/Yarn", 11, 2, true,
     {"Yarn Global Package Cache", "Yarn 全局包下载缓存"},
     {"Cached Yarn berry/classic archives", "Yarn 离线包归档缓冲"},
     SafetyVocabulary::rebuildable,
     {"~/Library/Caches/Yarn package cache.", "~/Library/Caches/Yarn 标准缓存。"}},
    {".gradle/caches", 11, 2, true,
     {"Gradle Build & Dependency Cache", "Gradle 构建与依赖缓存", nullptr, "Gradle ビルド・依存関係キャッシュ"},
     {"Cached JVM/Android artifacts (~/.gradle/caches)", "JVM 与 Android 构建依赖缓存", nullptr, "キャッシュされた JVM/Android 成果物 (~/.gradle/caches)"},
     SafetyVocabulary::rebuildable,
     {"~/.gradle/caches; Gradle wrapper & project sources remain intact.", "~/.gradle/caches 标准缓存，不碰源码。", nullptr, "~/.gradle/caches。Gradle ラッパーとプロジェクトのソースはそのままです。"}},
    {"Library/Caches/pip", 11, 2, true,
     {"Python pip Wheel Cache", "Python pip 安装包缓存"},
     {"Cached Python HTTP/wheel downloads", "pip 历史下载的 wheel 缓存"},
     SafetyVocabulary::rebuildable,
     {"~/Library/Caches/pip wheel cache; active virtualenvs stay intact.", "~/Library/Caches/pip 缓存，不影响虚拟环境。"}},
    {"Library/Caches/Homebrew", 11, 2, true,
     {"Homebrew Bottle & Formula Downloads", "Homebrew 安装包下载缓存"},
     {"Downloaded .bottle.tar.gz installers (~/Library/Caches/Homebrew)", "已安装完成的 Homebrew 下载包缓存"},
     SafetyVocabulary::rebuildable,
     {"~/Library/Caches/Homebrew downloads; installed CLI tools in /opt/homebrew stay intact.", "仅清理下载缓存包，不影响 /opt/homebrew 已装工具。"}},
    {"Library/Caches/org.swift.swiftpm", 11, 2, true,
     {"Swift Package Manager Repo Cache", "SwiftPM 远程仓库克隆缓存"},
     {"Cloned SwiftPM git mirrors (~/Library/Caches/org.swift.swiftpm)", "SwiftPM 依赖镜像缓存"},
     SafetyVocabulary::rebuildable,
     {"org.swift.swiftpm repository cache; Xcode resolves again when needed.", "SwiftPM 仓库缓存，需要时自动重新解析。"}},
    {"Library/Application Support/Cursor/CachedData", 11, 2, true,
     {"Cursor IDE Cached Extensions & Shaders", "Cursor 编辑器插件包与着色器缓存"},
     {"Cached VSIX installers; settings, rules & prompts preserved", "插件安装包缓存，保留全部编辑器配置与规则"},
     SafetyVocabulary::rebuildable,
     {"Cursor/CachedData only; User settings & workspace history stay intact.", "仅清理 Cursor/CachedData，不触碰用户配置。"}},
    {".ollama/models", 11, 2, false,
     {"Ollama Local LLM Weights (~/.ollama/models)", "Ollama 本地模型权重 (~/.ollama/models)"},
     {"Local AI Model Weights (Manual Confirmation Required)", "本地 AI 模型权重（需手动确认）"},
     localAIModelWeights,
     {"Local GGUF model blobs; unchecked by default — restore via `ollama pull`.", "本地 GGUF 模型权重，默认保护不勾选。"}},
    {".lmstudio/models", 11, 2, false,
     {"LM Studio Local Model Weights (~/.lmstudio/models)", "LM Studio 本地模型权重 (~/.lmstudio/models)"},
     {"Local AI Model Weights (Manual Confirmation Required)", "本地 AI 模型权重（需手动确认）"},
     localAIModelWeights,
     {"Downloaded GGUF/MLX weights in ~/.lmstudio/models; unchecked by default.", "LM Studio 本地大模型文件，默认不勾选保护。"}},
    {".codex/sessions", 11, 2, false,
     {"Codex Agent Session Archive (~/.codex/sessions)", "Codex 历史会话记录 (~/.codex/sessions)"},
     {"Historical coding agent transcripts (Manual Confirmation Required — non-regenerable)", "历史编程会话记录（删除后不可重建，需手动确认）"},
     SafetyVocabulary::protectedManualCheck,
     {"Unchecked by default because past session logs cannot be regenerated once deleted.", "历史会话日志删除后无法重建，默认不勾选保护。"}},
    {".local/share/pnpm/store", 11, 2, true,
     {"pnpm Content-Addressable Store (~/.local/share/pnpm/store)", "pnpm 全局内容寻址缓存池 (~/.local/share/pnpm/store)", nullptr, "pnpm コンテンツアドレスストア (~/.local/share/pnpm/store)"},
     {"Cached pnpm package store; projects fetch what they need again", "pnpm 全局包存储池，项目重装可按需拉取", nullptr, "pnpm パッケージストアのキャッシュ。プロジェクトが必要な分を再取得します"},
     SafetyVocabulary::rebuildable,
     {"pnpm's global store on Linux; project sources and node_modules untouched.", "Linux 下 pnpm 标准全局存储，不改动项目源码与 node_modules。", nullptr, "Linux 上の pnpm グローバルストア。プロジェクトのソースと node_modules には触れません。"}},
    // Poetry keeps its virtualenvs in ~/.cache/pypoetry/virtualenvs: only these two folders are offered.
    {".cache/pypoetry/cache", 11, 2, true,
     {"Poetry Package Cache (~/.cache/pypoetry/cache)", "Poetry 包元数据缓存 (~/.cache/pypoetry/cache)", nullptr, "Poetry パッケージキャッシュ (~/.cache/pypoetry/cache)"},
     {"Cached PyPI metadata & downloads; Poetry virtualenvs untouched", "PyPI 元数据与下载缓存，不影响 Poetry 虚拟环境", nullptr, "PyPI メタデータとダウンロードのキャッシュ。Poetry の仮想環境には触れません"},
     SafetyVocabulary::rebuildable,
     {"pypoetry/cache only; pypoetry/virtualenvs is never offered.", "仅限 pypoetry/cache，绝不触碰 pypoetry/virtualenvs。", nullptr, "pypoetry/cache のみ。pypoetry/virtualenvs は対象外です。"}},
    {".cache/pypoetry/artifacts", 11, 2, true,
     {"Poetry Wheel Artifacts (~/.cache/pypoetry/artifacts)", "Poetry 安装包缓存 (~/.cache/pypoetry/artifacts)", nullptr, "Poetry wheel 成果物 (~/.cache/pypoetry/artifacts)"},
     {"Downloaded wheels & sdists; re-fetched on the next install", "已下载的 wheel 与源码包，下次安装时重新拉取", nullptr, "ダウンロード済みの wheel と sdist。次回のインストールで再取得されます"},
     SafetyVocabulary::rebuildable,
     {"pypoetry/artifacts only; pypoetry/virtualenvs is never offered.", "仅限 pypoetry/artifacts，绝不触碰 pypoetry/virtualenvs。", nullptr, "pypoetry/artifacts のみ。pypoetry/virtualenvs は対象外です。"}},
    {"go/pkg/mod/cache/download", 11, 2, true,
     {"Go Module Download Cache (~/go/pkg/mod/cache/download)", "Go 模块下载缓存 (~/go/pkg/mod/cache/download)", nullptr, "Go モジュールダウンロードキャッシュ (~/go/pkg/mod/cache/download)"},
     {"Downloaded module zips; fetched again by `go mod download`", "已下载的模块压缩包，go mod download 时重新拉取", nullptr, "ダウンロード済みのモジュール zip。`go mod download` で再取得されます"},
     SafetyVocabulary::rebuildable,
     {"Go's module download cache only; extracted modules and sources untouched.", "仅限 Go 模块下载缓存，不碰已解压模块与源码。", nullptr, "Go のモジュールダウンロードキャッシュのみ。展開済みのモジュールとソースには触れません。"}},
    {".conda/pkgs", 11, 2, true,
     {"Conda Package Cache (~/.conda/pkgs)", "Conda 安装包缓存 (~/.conda/pkgs)", nullptr, "Conda パッケージキャッシュ (~/.conda/pkgs)"},
     {"Downloaded conda packages; environments keep their own copies", "已下载的 conda 包，环境内已安装的包不受影响", nullptr, "ダウンロード済みの conda パッケージ。各環境は自分のコピーを持ちます"},
     SafetyVocabulary::rebuildable,
     {"~/.conda/pkgs package cache (as `conda clean`); ~/.conda/envs untouched.", "~/.conda/pkgs 包缓存（同 conda clean），不碰 ~/.conda/envs。", nullptr, "~/.conda/pkgs のパッケージキャッシュ（`conda clean` と同じ）。~/.conda/envs には触れません。"}},
}};

bool isAIModelFolder(const QString& lowerName) {
    for (const char* keyword : ExtendedRulesEngine::aiModelFolderKeywords) {
        if (lowerName.contains(QLatin1String(keyword))) return true;
    }
    return false;
}

struct DotCacheClass {
    SubItemTexts texts;
    bool defaultOn;
};

// The texts and default of a kept child of ~/.cache, decided by its lower-cased name.
DotCacheClass classifyDotCacheChild(const QString& folder) {
    const QString lower = folder.toLower();
    if (isAIModelFolder(lower)) {
        return {{BiText::around(aiWeightsName, folder), localAIModelWeights, localAIModelWeights,
                 aiWeightsVerification},
                false};
    }
    // The uv name is fixed, whatever the folder's case.
    const BiText name = lower == QLatin1String("uv") ? BiText(uvName) : BiText::around(toolchainName, folder);
    return {{name, toolchainNote, SafetyVocabulary::rebuildable, toolchainVerification}, true};
}

// Only the children this card owns: the developer tools it knows by name, uv and the model weights.
// Every other child is an application's cache (the per-app card) or another card's.
bool isOwnedHere(const QString& folder) {
    switch (ExtendedRulesEngine::dotCacheOwner(folder)) {
    case ExtendedRulesEngine::DotCacheOwner::toolchain:
    case ExtendedRulesEngine::DotCacheOwner::uv:
    case ExtendedRulesEngine::DotCacheOwner::modelWeights: return true;
    default: return false;
    }
}

void appendDotCacheChildren(QList<CacheSubItem>& items, const QString& dotCache, const PreviewBuilder& preview) {
    for (const QString& folder : listChildNames(dotCache)) {
        if (!isOwnedHere(folder)) continue;
        const QUrl location = QUrl::fromLocalFile(Paths::appending(dotCache, folder));
        const std::optional<qint64> size = keptSize(location, dotCacheDepth, dotCacheKeepAboveMiB);
        if (!size) continue;
        const DotCacheClass kind = classifyDotCacheChild(folder);
        items.append(makeSubItem(location, *size, kind.texts, kind.defaultOn, preview));
    }
}

}  // namespace

namespace ExtendedRulesEngine {

QList<CacheSubItem> scanPackageAndAIItems(const CardRoots& roots, const PreviewBuilder& previewBuilder) {
    QList<CacheSubItem> items;
    appendDotCacheChildren(items, roots.xdg.cacheHome, previewBuilder);
    appendFixedRules(items, roots, fixedRules, previewBuilder);
    stableSortBySizeDesc(items);
    return items;
}

}  // namespace ExtendedRulesEngine
