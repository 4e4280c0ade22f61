/*
 * Turns constant tables into the program's list of rallies and looks up titles by stage id or car
 * slot. BuildRallyCatalogue takes rallies and stages in table order and gets each title from
 * StageTitle, so an id in kRallies needs a row in kStageTitles too, or its title is null. The
 * records point into these tables.
 */
#include "Catalogue.h"

namespace {

struct RallyRow {
    Name<> country;
    int stageIds[kMaxStages];
    // Ids in use: a row of six leaves its seventh id 0, which is no stage.
    int stageCount;
};

constexpr RallyRow kRallies[] = {
    {"Great Britain", {20, 21, 22, 23, 24, 25, 71}, 7},
    {"Japan", {51, 52, 53, 54, 55, 56}, 6},
    {"Finland", {10, 11, 12, 13, 14, 15}, 6},
    {"USA", {61, 62, 63, 64, 65, 66}, 6},
    {"France", {41, 42, 43, 44, 45, 46}, 6},
    {"Australia", {31, 32, 33, 34, 35, 36}, 6},
};

// Stage titles of our own: the rally's country and the stage's number in it.
struct StageName {
    int stageId;
    Name<> title;
};

constexpr StageName kStageTitles[] = {
    {10, "Finland 1"},       {11, "Finland 2"},       {12, "Finland 3"},
    {13, "Finland 4"},       {14, "Finland 5"},       {15, "Finland 6"},
    {20, "Britain 1"},       {21, "Britain 2"},       {22, "Britain 3"},
    {23, "Britain 4"},       {24, "Britain 5"},       {25, "Britain 6"},
    {31, "Australia 1"},     {32, "Australia 2"},     {33, "Australia 3"},
    {34, "Australia 4"},     {35, "Australia 5"},     {36, "Australia 6"},
    {41, "France 1"},        {42, "France 2"},        {43, "France 3"},
    {44, "France 4"},        {45, "France 5"},        {46, "France 6"},
    {51, "Japan 1"},         {52, "Japan 2"},         {53, "Japan 3"},
    {54, "Japan 4"},         {55, "Japan 5"},         {56, "Japan 6"},
    {61, "USA 1"},           {62, "USA 2"},           {63, "USA 3"},
    {64, "USA 4"},           {65, "USA 5"},           {66, "USA 6"},
    {71, "Britain 7"},
};

constexpr Name<> kCarTitles[kCarSlots] = {"Car 1", "Car 2", "Car 3", "Car 4",
                                          "Car 5", "Car 6", "Car 7", "Car 8"};

}  // namespace

bool BuildRallyCatalogue(List<RallyEntry>& rallies) {
    for (const RallyRow& row : kRallies) {
        RallyEntry rally{row.country.text, {}, 0.0f, false};
        for (int i = 0; i < row.stageCount; ++i) {
            // Zeroed, so weatherUsed is 0 here, the code of Dry, not the -1 of a stage not
            // started.
            StageEntry stage{};
            stage.stageId = row.stageIds[i];
            stage.title = StageTitle(row.stageIds[i]);
            // Leaving here destroys the rally under construction, so `rallies` never receives one
            // with stages missing.
            if (!rally.stages.Append(stage)) return false;
        }
        if (!rallies.Append(std::move(rally))) return false;
    }
    return true;
}

const char* StageTitle(int stageId) {
    // By reference: a copied entry would end with the loop and leave the returned pointer
    // dangling.
    for (const StageName& entry : kStageTitles)
        if (entry.stageId == stageId) return entry.title.text;
    return nullptr;
}

const char* CarTitle(int slot) {
    return slot >= 0 && slot < kCarSlots ? kCarTitles[slot].text : nullptr;
}

