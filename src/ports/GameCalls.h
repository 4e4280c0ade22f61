// GameCalls: what the training run and the pages ask of the game, in plain
// C++. The run's calls reach the game's own object through the plug-in's
// forwarder, which the pages, being templates on their game, do without
// (pages/Pages.h); tests record them. Texts passed in live only until the
// call returns.
#pragma once

class GameCalls {
public:
    virtual void StartStage(int stageId, int carSlot, int weather, int tyre,
                            const char* setupPath) = 0;
    virtual void DrawText(float x, float y, const char* text) = 0;
    virtual void DrawPanel(float a, float b, float c, float d) = 0;
    virtual void DrawHighlight(float x, float y, float width, float height) = 0;
    virtual void SelectFont(int font) = 0;
    virtual void SelectMenuColour(int colour) = 0;
    virtual void SetTextColour(float red, float green, float blue, float alpha) = 0;

protected:
    ~GameCalls() = default;
};
