#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

// Runs work in a forked child and hands back what it reported, so a test can change what only a whole
// process can change (its user, its mount namespace) without touching the test program itself.
namespace ForkedChild {

// Runs `work` in a child and answers the bytes it returned; none when the child died or could not be made.
std::optional<QByteArray> run(const std::function<QByteArray()>& work);

// The user id that `runAsUnprivileged` takes on when the tests run as root ("nobody").
constexpr unsigned kUnprivilegedUid = 65534;

// Runs `work` without the superuser's rights: as root, in a child that has become kUnprivilegedUid (file
// permissions bind it as they bind a user); otherwise in this process. None when the child failed.
std::optional<QByteArray> runAsUnprivileged(const std::function<QByteArray()>& work);

}  // namespace ForkedChild
