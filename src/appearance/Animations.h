#pragma once

// One process-wide switch for the window's cosmetic animations. Tests turn it off so every change
// lands at once and nothing waits on a timer; the application leaves it on.
namespace Animations {

bool enabled();
void setEnabled(bool on);

}  // namespace Animations
