#include "rules/conventions/CardRoots.h"

CardRoots::CardRoots(const QUrl& home) : CardRoots(home, XdgHomes::defaultsFor(home.toLocalFile())) {}

CardRoots::CardRoots(const QUrl& home, const XdgHomes& xdg) : homeUrl(home), home(home.toLocalFile()), xdg(xdg) {}

QString CardRoots::place(const QString& relative) const { return xdg.place(relative); }
