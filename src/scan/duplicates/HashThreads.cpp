#include "scan/duplicates/HashThreads.h"

#include "platform/UsableCores.h"

namespace HashThreads {

unsigned defaultCount() { return usableCores(); }

}  // namespace HashThreads
