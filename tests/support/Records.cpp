/*
 * Builds records and a header as raw bytes for tests; RecordBytes starts from the zeroed record of
 * BestRecord, fills hostA and hostB and copies it out through Bytes.
 */
#include "Records.h"

#include <cstring>

BestResult BestRecord(int32_t stageId, float split1, float split2, float stageTime) {
    BestResult record;
    std::memset(&record, 0, sizeof record);
    record.stageId = stageId;
    record.split1 = split1;
    record.split2 = split2;
    record.stageTime = stageTime;
    return record;
}

std::string Bytes(const BestResult& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

std::string RecordBytes(int32_t stageId, float split1, float split2, float stageTime) {
    BestResult record = BestRecord(stageId, split1, split2, stageTime);
    for (int i = 0; i < 4; ++i) record.hostA[i] = static_cast<uint8_t>(0xA0 + i);
    // Wraps modulo 256: stage 40 starts at 280 - 256 = 24.
    for (int i = 0; i < 32; ++i) record.hostB[i] = static_cast<uint8_t>(stageId * 7 + i);
    return Bytes(record);
}

// The explicit 12 leaves out the literal's closing zero.
std::string HeaderBytes() { return std::string("RST\x01\x02\x03\x04\x05\x06\x07\x08\x09", 12); }
