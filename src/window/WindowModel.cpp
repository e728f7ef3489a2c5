#include "window/WindowModel.h"

Palette WindowModel::palette() const {
    return Palette::forStoredAppearance(isDawn() ? QStringLiteral("dawn") : QStringLiteral("obsidian"));
}

void WindowModel::follow(WindowConcerns concerns, QObject* receiver, const std::function<void()>& refresh) {
    connect(this, &WindowModel::changed, receiver, [concerns, refresh](WindowConcerns changed) {
        if (changed & concerns) refresh();
    });
}
