#include "MenuPage.h"

#include "text/Put.h"
#include "text/TextBuilder.h"

// Every text here but the setup row is composed of literals, names, numbers
// and time texts, and so is short by its pieces: the longest, the first row,
// writes at most 10 + 16 + 2 + 11 + 4 + 11 + 2 bytes of its 256 (a name's
// piece is written whole). They are put without a check of room (text/Put.h);
// the setup row's label comes from a file name, and TextBuilder cuts it.
namespace {

const char* ContinueRow(const TrainingState& state, const RallyEntry& rally, char (&text)[kRowTextSize]) {
    if (IsComplete(rally)) return "Finish";
    char* out = PutLiteral(text, "Continue: ");
    out = PutName(out, rally.stages[state.stageCursor].title);
    out = PutLiteral(out, " (");
    out = PutNumber(out, static_cast<unsigned>(state.stageCursor + 1));
    out = PutLiteral(out, " of ");
    out = PutNumber(out, static_cast<unsigned>(rally.stages.Count()));
    PutLiteral(out, ")");
    return text;
}

// A literal, then a name of a slot of `Slot` bytes.
template <size_t Slot = kNameSlot, size_t N>
const char* Labelled(char (&text)[kRowTextSize], const char (&label)[N], const char* name) {
    PutName<Slot>(PutLiteral(text, label), name);
    return text;
}

// One row of the stage table; adds the stage's difference to `sum`. True
// when the stage was not finished.
bool PrepareStage(const TrainingState& state, const StageEntry& stage, int index, fbits::RunningSum& sum,
                  MenuView::Stage& view) {
    char* out = view.texts[0];
    out = PutNumber(out, static_cast<unsigned>(index + 1));
    PutName(PutLiteral(out, ") "), stage.title);
    view.numberAndTitle = view.texts[0];
    out = view.texts[1];
    const bool dnf = DidNotFinish(stage);
    out = dnf ? PutLiteral(out, "DNF") : PutTime(out, stage.stageTime, false);
    out = PutName(PutLiteral(out, "  ("), WeatherName(stage.weatherUsed));
    PutLiteral(out, ")");
    view.timeAndWeather = view.texts[1];
    const BestResult* best = FindBestResult(state.bestResults, stage.stageId);
    if (!best) {
        view.third = MenuView::Stage::kNone;
        return dnf;
    }
    // No result yet, or did not finish: the personal best itself; else the
    // difference from it.
    if (fbits::IsZero(fbits::Of(stage.stageTime))) {
        view.third = MenuView::Stage::kBest;
        PutTime(view.thirdText, best->stageTime, false);
        return dnf;
    }
    const fbits::Difference difference = fbits::Differ(fbits::Of(stage.stageTime), fbits::Of(best->stageTime));
    sum.Add(difference);
    view.third = fbits::Above0(difference) ? MenuView::Stage::kSlower : MenuView::Stage::kNotSlower;
    PutDifference(view.thirdText, difference);
    return dnf;
}

}  // namespace

void PrepareMenuView(TrainingState& state, MenuView& view) {
    if (!state.inRally) {
        state.rowCount = state.rallies.Count();
        return;
    }
    state.rowCount = kRallyMenuRows;
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    view.heading = Labelled(view.texts[0], "Rally ", rally.country);
    char(&texts)[kRallyMenuRows + 1][kRowTextSize] = view.texts;
    const CarEntry& car = state.cars[state.carIndex];
    view.rows[kContinueRow] = ContinueRow(state, rally, texts[1 + kContinueRow]);
    view.rows[kCarRow] = Labelled(texts[1 + kCarRow], "Car: ", car.title);
    view.rows[kWeatherRow] = Labelled(texts[1 + kWeatherRow], "Weather: ", WeatherName(state.weather));
    view.rows[kTyreRow] = Labelled<2 * kNameSlot>(texts[1 + kTyreRow], "Tyres: ", TyreName(state.tyre));
    char label[kLabelSize];
    view.rows[kSetupRow] = TextBuilder(texts[1 + kSetupRow]).Add("Setup: ").Add(SetupLabel(car, label)).Text();
    view.rows[kResetRow] = "Reset Times";
    view.rows[kLeaveRow] = Labelled(texts[1 + kLeaveRow], "Leave ", rally.country);
    fbits::RunningSum sum;
    bool dnf = false;
    view.stageCount = TableStages(rally);
    for (int j = 0; j < view.stageCount; ++j) dnf |= PrepareStage(state, rally.stages[j], j, sum, view.stages[j]);
    view.total = dnf ? "DNF" : FormatTime(view.totalText, rally.totalTime, false);
    const uint32_t total = sum.Total();
    view.sumSlower = fbits::Above0(total);
    PutTimeBits(view.sum, total, true);
}
