#include "MenuPage.h"

#include "text/TextBuilder.h"

namespace {

const char* RowText(const TrainingState& state, const RallyEntry& rally, int row, char (&text)[kRowTextSize]) {
    TextBuilder builder(text);
    switch (row) {
    case kContinueRow:
        if (IsComplete(rally)) return "Finish";
        return builder.Add("Continue: ")
            .Add(rally.stages[state.stageCursor].title)
            .Add(" (")
            .Add(state.stageCursor + 1)
            .Add(" of ")
            .Add(rally.stages.Count())
            .Add(")")
            .Text();
    case kCarRow: return builder.Add("Car: ").Add(state.cars[state.carIndex].title).Text();
    case kWeatherRow: return builder.Add("Weather: ").Add(WeatherName(state.weather)).Text();
    case kTyreRow: return builder.Add("Tyres: ").Add(TyreName(state.tyre)).Text();
    case kSetupRow: {
        char label[kLabelSize];
        return builder.Add("Setup: ").Add(SetupLabel(state.cars[state.carIndex], label)).Text();
    }
    case kResetRow: return "Reset Times";
    default: return builder.Add("Leave ").Add(rally.country).Text();
    }
}

// One row of the stage table; adds the stage's difference to `sum`.
void PrepareStage(const TrainingState& state, const StageEntry& stage, int index, float& sum, MenuView::Stage& view) {
    view.numberAndTitle = TextBuilder(view.texts[0]).Add(index + 1).Add(") ").Add(stage.title).Text();
    TextBuilder time(view.texts[1]);
    if (DidNotFinish(stage))
        time.Add("DNF");
    else
        time.AddTime(stage.stageTime, false);
    view.timeAndWeather = time.Add("  (").Add(WeatherName(stage.weatherUsed)).Add(")").Text();
    const BestResult* best = FindBestResult(state.bestResults, stage.stageId);
    if (!best) {
        view.third = MenuView::Stage::kNone;
    } else if (stage.stageTime == 0.0f) {  // no result yet, or did not finish: the personal best itself
        view.third = MenuView::Stage::kBest;
        FormatTime(view.thirdText, best->stageTime, false);
    } else {
        const double difference = static_cast<double>(stage.stageTime) - static_cast<double>(best->stageTime);
        sum = static_cast<float>(static_cast<double>(sum) + difference);
        view.third = difference > 0.0 ? MenuView::Stage::kSlower : MenuView::Stage::kNotSlower;
        FormatTime(view.thirdText, static_cast<float>(difference), true);
    }
}

}  // namespace

void PrepareMenuView(TrainingState& state, MenuView& view) {
    if (!state.inRally) {
        state.rowCount = state.rallies.Count();
        return;
    }
    state.rowCount = kRallyMenuRows;
    const RallyEntry& rally = state.rallies[state.rallyIndex];
    view.heading = TextBuilder(view.texts[0]).Add("Rally ").Add(rally.country).Text();
    for (int row = 0; row < kRallyMenuRows; ++row) view.rows[row] = RowText(state, rally, row, view.texts[row + 1]);
    float sum = 0.0f;
    bool dnf = false;
    view.stageCount = rally.stages.Count() < kMaxStages ? rally.stages.Count() : kMaxStages;
    for (int j = 0; j < view.stageCount; ++j) {
        const StageEntry& stage = rally.stages[j];
        dnf = dnf || DidNotFinish(stage);
        PrepareStage(state, stage, j, sum, view.stages[j]);
    }
    view.total = dnf ? "DNF" : FormatTime(view.totalText, rally.totalTime, false);
    view.sumSlower = sum > 0.0f;
    FormatTime(view.sum, sum, true);
}
