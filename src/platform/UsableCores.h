#pragma once

// The cores this process may run on, which a container or taskset can make fewer than the machine's
// (at least 1). Read once.
unsigned usableCores();
