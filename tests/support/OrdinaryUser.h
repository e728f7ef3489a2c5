#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

// Runs work in this process with the file rights of an ordinary user, for engines that hand work to
// the process's thread pool: a forked child cannot use that pool once its threads exist (they are not
// forked with it, and a task handed to one of them never runs). As root, every thread's effective user
// and group become "nobody" (ForkedChild::kUnprivilegedUid) until `work` returns; otherwise `work`
// simply runs. None when the rights could not be dropped or taken back.
namespace OrdinaryUser {

std::optional<QByteArray> run(const std::function<QByteArray()>& work);

}  // namespace OrdinaryUser
