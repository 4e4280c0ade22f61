// Random game traffic on one plug-in object: menu input with random flags
// and keys, results with random times (0, NaN, infinities, negatives among
// them) and both pages, from a fixed-seed generator so that a failure can be
// replayed. Every call is checked by the recorded game; none is printed.
#pragma once

#include "Abi.h"

void RandomTraffic(PluginInterface* plugin, unsigned long seed, long count);
