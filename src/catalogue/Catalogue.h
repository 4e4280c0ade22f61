// The fixed content of a training run: the six rallies with their stages, and
// the name tables of stages, cars, tyres and weather. Every text returned here
// is a constant of the module and lives as long as it does.
//
// Every such text is a name: the text of a Name of kNameSlot bytes (two
// for the tyres), whose slot the pages copy whole and whose last byte says
// where the text ends (text/Put.h); the country and title of a rally's and
// a stage's record point at names too.
#pragma once

#include "memory/List.h"
#include "text/Put.h"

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
inline constexpr Name<2 * kNameSlot> kTyres[kTyreCodes] = {
    "Tarmac dry", "Tarmac intermediate", "Tarmac wet", "Gravel dry",
    "Gravel intermediate", "Gravel wet", "Snow"};
inline constexpr Name<> kWeathers[kWeatherCodes] = {"Dry", "Random", "Wet"};
inline constexpr Name<> kUnknown = "?";
inline constexpr Name<2 * kNameSlot> kUnknownTyre = "?";
}  // namespace names

inline const char* TyreName(int code) {
    return code >= 0 && code < kTyreCodes ? names::kTyres[code].text : names::kUnknownTyre.text;
}

inline const char* WeatherName(int code) {
    return code >= 0 && code < kWeatherCodes ? names::kWeathers[code].text : names::kUnknown.text;
}
