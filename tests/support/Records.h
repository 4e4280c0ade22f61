// Builders of personal-best records and results files, byte for byte as the
// game writes them: a 12-byte header, then 52-byte records.
#pragma once

#include <cstdint>
#include <string>

#include "results/BestResults.h"

// A record with the game's own bytes zero.
BestResult BestRecord(int32_t stageId, float split1, float split2, float stageTime);

// The 52 bytes of a record; the game's own bytes carry a pattern of the
// stage id, which the reader must keep as it is.
std::string RecordBytes(int32_t stageId, float split1 = 30.0f, float split2 = 60.0f,
                        float stageTime = 90.0f);

// A header with bytes of its own, never read.
std::string HeaderBytes();

// The bytes of `record`, as they lie in memory.
std::string Bytes(const BestResult& record);
