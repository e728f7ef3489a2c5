#include "appearance/Animations.h"

#include <atomic>

namespace {
std::atomic<bool> animationsOn{true};
}

bool Animations::enabled() { return animationsOn.load(std::memory_order_relaxed); }
void Animations::setEnabled(bool on) { animationsOn.store(on, std::memory_order_relaxed); }
