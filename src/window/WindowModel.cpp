#include "window/WindowModel.h"

void WindowModel::follow(WindowConcerns concerns, QObject* receiver, const std::function<void()>& refresh) {
    connect(this, &WindowModel::changed, receiver, [concerns, refresh](WindowConcerns changed) {
        if (changed & concerns) refresh();
    });
}
