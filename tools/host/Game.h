// The game object the stand-in host hands to the plug-in: it logs every call
// in the call-log form, draws it into the frame picture, checks its
// arguments, and ends the run on a slot the plug-in must never use.
//
// Checks on StartStage: a catalogue stage, car 0-7, weather 0-2, tyre 0-6, and
// a null path or one naming a setup file that SavedGames held when the object
// was created. On DrawText: a text that is not null, of at most 255 characters.
#pragma once

#include "Abi.h"

class RecordedGame final : public GameInterface {
public:
    void StartStage(int stageId, int carSlot, int weather, int tyre, const char* path) override;
    void DrawText(float x, float y, const char* text) override;
    void DrawPanel(float a, float b, float c, float d) override;
    void DrawHighlight(float x, float y, float width, float height) override;
    void SelectFont(int font) override;
    void SelectMenuColour(int colour) override;
    void SetTextColour(float red, float green, float blue, float alpha) override;
    void Slot1() override { Forbidden(1); }
    void Slot3() override { Forbidden(3); }
    void Slot4() override { Forbidden(4); }
    void Slot7() override { Forbidden(7); }
    void Slot8() override { Forbidden(8); }
    void Slot9() override { Forbidden(9); }
    void Slot13() override { Forbidden(13); }
    void Slot14() override { Forbidden(14); }
    void Slot15() override { Forbidden(15); }

private:
    [[noreturn]] static void Forbidden(int slot);
};

namespace game {

// Lists the setup files SavedGames holds now, for the StartStage checks.
void ListSetupNames();

// Stages started since the last reset, and how many of them with a setup file.
void ResetStageStarts();
long StageStarts();
long StageStartsWithSetup();

}  // namespace game
