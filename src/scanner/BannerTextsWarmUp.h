#pragma once

// Every banner builds its Traditional Chinese words on the window's thread, whatever the language, and
// the process's first such text compiles ICU's transform: 30 to 50 ms. The first call of this has a
// thread of its own compile it instead; later calls do nothing.
void warmUpBannerTexts();
