#pragma once

#include "rules/conventions/RuleText.h"

// Safety labels that several cards share, word for word. A card with a label of its own keeps it in
// its own table. The middle dot in the protected labels is U+00B7 with a blank on each side.
namespace SafetyVocabulary {

// Web or application cache whose removal keeps every login; selected by default.
inline constexpr RuleText sessionSafe{"Session-Safe Cache", "不伤登录态缓存", nullptr, "ログイン維持キャッシュ"};

// Download, build or package cache that its tool rebuilds; selected by default.
inline constexpr RuleText rebuildable{"Rebuildable Cache", "可安全重建缓存", nullptr, "再構築可能なキャッシュ"};

// Data that is costly to fetch again (model weights, agent session logs, chat media); unselected.
inline constexpr RuleText protectedManualCheck{"Protected · Manual Check", "默认保护 · 手动确认", nullptr,
                                                  "保護 · 手動で確認"};

// The owning application is running; unselected.
inline constexpr RuleText activeAppQuitFirst{"Active App · Quit First", "软件运行中 · 请先退出", nullptr,
                                                "アプリ実行中 · 先に終了"};

// The freshness text of every cache sub-item: English in every language, guidance items included.
inline constexpr const char* lastModifiedText = "Safe to rebuild anytime";

}  // namespace SafetyVocabulary
