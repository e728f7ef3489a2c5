#include "platform/ProcessSetup.h"

namespace ProcessSetup {

void beforeAnything() {
    // Nothing process-wide is needed at present; see the header for what was taken out and why.
}

}  // namespace ProcessSetup
