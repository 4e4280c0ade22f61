// Fuzz target: the bytes of a results file, and after which read call the
// file's read fails. The records kept, the debug messages and the file calls
// must be those of a small model of the reading rules, written apart from
// the reader: whole 52-byte records from offset 12, up to an end record
// (stage id 0), the end of the file, a partial tail or a failed read.
//
// Input: byte 0 = the read call that fails (0: none; else 1 + byte % 16),
// byte 1 bit 0 = the file is missing; the rest is the file.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "results/BestResults.h"
#include "support/FakePorts.h"

namespace {

struct Expected {
    std::vector<std::string> records;  // 52 bytes each
    std::vector<std::string> messages;
    bool opened;
};

Expected Model(const std::string& file, bool missing, int failReadAt) {
    Expected out{{}, {}, !missing};
    if (missing) {
        out.messages = {"Open File failed"};
        return out;
    }
    out.messages = {"set pointer", "size=52"};
    size_t at = 12;
    for (int read = 1;; ++read) {
        if (read == failReadAt) break;
        out.messages.push_back("read from file");
        if (at >= file.size() || file.size() - at < 52) break;
        const std::string record = file.substr(at, 52);
        at += 52;
        out.messages.push_back("checked size");
        const uint32_t id = static_cast<uint8_t>(record[0]) | static_cast<uint8_t>(record[1]) << 8 |
                            static_cast<uint8_t>(record[2]) << 16 |
                            static_cast<uint32_t>(static_cast<uint8_t>(record[3])) << 24;
        if (id == 0) break;
        out.messages.push_back("checked map");
        out.records.push_back(record);
        out.messages.push_back("pushed back");
    }
    return out;
}

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const int failReadAt = data[0] == 0 ? 0 : 1 + data[0] % 16;
    const bool missing = (data[1] & 1) != 0;
    MemoryResultsFile file;
    file.bytes.assign(reinterpret_cast<const char*>(data + 2), size - 2);
    file.exists = !missing;
    file.failReadAt = failReadAt;
    file.keepLog = false;

    List<BestResult> results;
    results.Append(BestResult{});
    results.Append(BestResult{});
    debuglog::Messages().clear();
    const bool opened = LoadBestResults(results, file, kResultsPath, debuglog::Record) == Loaded::kRead;

    const Expected expected = Model(file.bytes, missing, failReadAt);
    Check(opened == expected.opened);
    Check(debuglog::Messages() == expected.messages);
    Check(static_cast<size_t>(results.Count()) == expected.records.size());
    for (int i = 0; i < results.Count(); ++i)
        Check(std::memcmp(&results[i], expected.records[i].data(), 52) == 0);
    Check(file.opens == (missing ? 0 : 1));
    Check(file.closes == file.opens);
    Check(file.misuse == 0);
    return 0;
}
