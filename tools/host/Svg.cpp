#include "Svg.h"

namespace {
// Constant-initialised: this program's start-up runs no constructors.
FrameWriter frames;
}  // namespace

FrameWriter& Frames() { return frames; }
