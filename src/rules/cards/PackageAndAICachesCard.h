#pragma once

#include <QList>
#include <QUrl>
#include <array>

#include "core/models/CacheSubItem.h"
#include "rules/conventions/CardRoots.h"
#include "rules/conventions/PreviewBuilder.h"

namespace ExtendedRulesEngine {

// Lower-case words that mark a child of ~/.cache as local AI model weights when its lower-cased name
// equals or contains one of them. Weights are large and slow to fetch again, so they start unselected.
inline constexpr std::array<const char*, 6> aiModelFolderKeywords{"huggingface", "lm-studio", "lmstudio",
                                                                  "torch",       "whisper",   "ollama"};

// The sub-items of the package-manager, tool-chain and AI-model card: every visible child of the cache
// home (~/.cache unless the desktop keeps it elsewhere; classified as AI weights, uv or tool chain), then
// fixed package-manager, editor, model and agent-session locations, those of the desktop's base folders
// where `roots` puts them. Playwright's browser downloads in ~/.cache are left to the developer-extras
// card, which offers them unselected. Largest first; equal sizes keep the build order.
QList<CacheSubItem> scanPackageAndAIItems(const CardRoots& roots, const PreviewBuilder& previewBuilder);

}  // namespace ExtendedRulesEngine
