#include "OrdinaryUser.h"

#include <unistd.h>

#include "ForkedChild.h"

namespace OrdinaryUser {

std::optional<QByteArray> run(const std::function<QByteArray()>& work) {
    if (::geteuid() != 0) return work();
    // The real and saved ids stay root's, so the rights can be taken back; glibc changes every thread.
    if (::setegid(ForkedChild::kUnprivilegedUid) != 0) return std::nullopt;
    if (::seteuid(ForkedChild::kUnprivilegedUid) != 0) {
        (void)::setegid(0);
        return std::nullopt;
    }
    QByteArray answer = work();
    const bool restored = ::seteuid(0) == 0 && ::setegid(0) == 0;
    if (!restored) return std::nullopt;
    return answer;
}

}  // namespace OrdinaryUser
