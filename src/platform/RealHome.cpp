#include "platform/RealHome.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace RealHome {

namespace {
QString& testingHome() {
    static QString home;
    return home;
}

QString fromAccount() {
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && pw->pw_dir[0] != '\0') {
        return QString::fromLocal8Bit(pw->pw_dir);
    }
    QString login;
    if (const char* name = getlogin(); name && name[0] != '\0') login = QString::fromLocal8Bit(name);
    else if (const char* user = std::getenv("USER")) login = QString::fromLocal8Bit(user);
    return QStringLiteral("/home/") + login;
}
}  // namespace

void useForTesting(const QString& home) { testingHome() = home; }

QString path() {
    if (!testingHome().isEmpty()) return testingHome();
    // The account's home does not change while the program runs: the password database (a file read
    // with every lookup) is asked once, not on every purge check the window makes.
    static const QString home = fromAccount();
    return home;
}

}  // namespace RealHome
