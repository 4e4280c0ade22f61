/*
 * Draws the results of the last stage in the entered rally: a title, two split times and the stage
 * time, each beside its difference from the best result if there is one. Without a valid stage it
 * stops after a bare title, and an unfinished stage gets a notice in place of the times.
 */
#include "Colours.h"
#include "FormatTime.h"
#include "Pages.h"
#include "Text.h"
#include "run/GameCalls.h"
#include "run/TrainingState.h"

namespace {

// `label` may lie in `text`: it is drawn before `text` is reused.
void DrawTimeRow(GameCalls& game, float y, const char* label, float time, const float* best,
                 char (&text)[kRowTextSize]) {
    char timeText[kTimeTextSize];
    SetWhite(game);
    game.DrawText(130.0f, y, label);
    game.DrawText(230.0f, y, CopyText(text, sizeof text, FormatTime(timeText, time, false)));
    if (!best) return;
    // A time faster than the best gives a negative difference: 59000 against 60000 is -1000.
    const double difference = static_cast<double>(time) - static_cast<double>(*best);
    SetDifferenceColour(game, difference);
    FormatTime(timeText, static_cast<float>(difference), true);
    game.DrawText(310.0f, y, CopyText(text, sizeof text, timeText));
}

}  // namespace

void DrawResultsPage(const TrainingState& state, GameCalls& game) {
    const RallyEntry* rally = EnteredRally(state);
    const StageEntry* stage = nullptr;
    // A negative lastStage, or one past the end of the stages, leaves the stage null, just as
    // having no entered rally does.
    if (rally && state.lastStage >= 0 && state.lastStage < static_cast<int>(rally->stages.size()))
        stage = &rally->stages[state.lastStage];

    char text[kRowTextSize];
    game.SelectMenuColour(4);
    game.SelectFont(1);
    game.DrawText(130.0f, 49.0f,
                  stage ? Compose(text, sizeof text, "Results %s", stage->title) : "Results");
    game.SelectFont(0);
    game.SelectMenuColour(3);
    if (!stage) return;
    if (DidNotFinish(*stage)) {
        game.DrawText(200.0f, 125.0f, "Did Not Finish");
        return;
    }
    const BestResult* best = FindBestResult(state.bestResults, stage->stageId);
    DrawTimeRow(game, 125.0f, Compose(text, sizeof text, "Check point %i", 1), stage->split1,
                best ? &best->split1 : nullptr, text);
    DrawTimeRow(game, 146.0f, Compose(text, sizeof text, "Check point %i", 2), stage->split2,
                best ? &best->split2 : nullptr, text);
    DrawTimeRow(game, 172.0f, "Stage time", stage->stageTime, best ? &best->stageTime : nullptr,
                text);
}
