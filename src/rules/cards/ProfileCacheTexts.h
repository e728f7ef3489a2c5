#pragma once

#include <QString>

#include "rules/conventions/RuleText.h"

// The texts a browser profile's cache folder carries, on every platform.
namespace ProfileCacheTexts {

inline constexpr RuleText note{"Static cache only; Cookies, LocalStorage & Passwords excluded",
                               "仅静态缓冲，物理排除 Cookie 与密码库", nullptr,
                               "静的キャッシュのみ・Cookie、LocalStorage、パスワードは除外"};

// "<label> [<profile>] Cache (<folder>)" / "<label> 账号 [<profile>] 缓存 (<folder>)".
inline BiText name(const QString& label, const QString& profile, const QString& folder) {
    return BiText(label + QStringLiteral(" [") + profile + QStringLiteral("] Cache (") + folder + u')',
                  label + QStringLiteral(" 账号 [") + profile + QStringLiteral("] 缓存 (") + folder + u')',
                  label + QStringLiteral(" [") + profile + QStringLiteral("] キャッシュ (") + folder + u')');
}

}  // namespace ProfileCacheTexts
