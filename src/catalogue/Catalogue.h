// The fixed content of a training run: the six rallies with their stages, and
// the name tables of stages, cars, tyres and weather. Every text returned here
// is a constant of the module and lives as long as it does.
//
// Every such text is a name: it lies at the start of a zero-padded slot of
// kNameSlot bytes (two for the tyres), and the country and title of a
// rally's and a stage's record point at names too. The pages copy a name in
// whole 16-byte pieces (text/Put.h): the menu frame copies twenty of them,
// and that takes about 35 ns, an eighth of the frame, off copying them byte
// by byte (docs/measurements.md).
#pragma once

#include "memory/List.h"

struct StageEntry {
    int stageId;
    const char* title;  // borrowed: a name (above)
    bool driven;
    float split1;
    float split2;
    float stageTime;  // 0 on a driven stage: did not finish
    int weatherUsed;  // -1: not started since the last reset
};

struct RallyEntry {
    const char* country;  // borrowed: a name (above)
    List<StageEntry> stages;  // driving order
    float totalTime;
    bool retired;
};

constexpr int kNameSlot = 16;
constexpr int kCarSlots = 8;
constexpr int kMaxStages = 7;  // stages of the catalogue's longest rally

// The stages of a rally that a table shows, the menu page's and
// tollvane-bests' alike: all of the catalogue's, at most kMaxStages.
inline int TableStages(const RallyEntry& rally) {
    return rally.stages.Count() < kMaxStages ? rally.stages.Count() : kMaxStages;
}

constexpr int kWeatherCodes = 3;
constexpr int kTyreCodes = 7;

// Appends the six rallies of the catalogue to `rallies`. Times and marks are
// left to the reset that follows at construction. False when a list found no
// storage; what was appended stays, for its owner to release.
bool BuildRallyCatalogue(List<RallyEntry>& rallies);

const char* StageTitle(int stageId);  // null for an id outside the catalogue
const char* CarTitle(int slot);       // null outside 0-7
// TyreName and WeatherName: "?" for an unknown code, never null. Inline:
// the menu frame names the weather of every stage.
namespace names {
inline constexpr char kTyres[kTyreCodes][2 * kNameSlot] = {
    "Tarmac dry", "Tarmac intermediate", "Tarmac wet", "Gravel dry",
    "Gravel intermediate", "Gravel wet", "Snow"};
inline constexpr char kWeathers[kWeatherCodes][kNameSlot] = {"Dry", "Random", "Wet"};
inline constexpr char kUnknown[kNameSlot] = "?";
}  // namespace names

inline const char* TyreName(int code) {
    return code >= 0 && code < kTyreCodes ? names::kTyres[code] : names::kUnknown;
}

inline const char* WeatherName(int code) {
    return code >= 0 && code < kWeatherCodes ? names::kWeathers[code] : names::kUnknown;
}
