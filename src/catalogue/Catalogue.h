// The fixed content of a training run: the six rallies with their stages, and
// the name tables of stages, cars, tyres and weather. Every text returned here
// is a constant of the module and lives as long as it does.
#pragma once

#include "memory/List.h"

struct StageEntry {
    int stageId;
    const char* title;  // borrowed constant text
    bool driven;
    float split1;
    float split2;
    float stageTime;  // 0 on a driven stage: did not finish
    int weatherUsed;  // -1: not started since the last reset
};

struct RallyEntry {
    const char* country;  // borrowed constant text
    List<StageEntry> stages;  // driving order
    float totalTime;
    bool retired;
};

constexpr int kCarSlots = 8;
constexpr int kMaxStages = 7;  // stages of the catalogue's longest rally
constexpr int kWeatherCodes = 3;
constexpr int kTyreCodes = 7;

// Appends the six rallies of the catalogue to `rallies`. Times and marks are
// left to the reset that follows at construction. False when a list found no
// storage; what was appended stays, for its owner to release.
bool BuildRallyCatalogue(List<RallyEntry>& rallies);

const char* StageTitle(int stageId);  // null for an id outside the catalogue
const char* CarTitle(int slot);       // null outside 0-7
const char* TyreName(int code);       // "?" for an unknown code, never null
const char* WeatherName(int code);    // "?" for an unknown code, never null
