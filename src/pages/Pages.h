// The plug-in's two pages, drawn whole on every call, in two steps. Prepare
// derives from the state everything a frame shows that takes arithmetic:
// every composed text (into the fixed texts of a view on the stack, at most
// 255 characters each) and every choice of colour and of what to draw. Draw
// then makes the frame's calls on the game from the view and the state; the
// positions it computes are whole numbers, turned into the floats the game
// takes from their bits (Position).
//
// The pages keep nothing between calls, allocate nothing and read no file.
// The menu page's one lasting effect is rowCount. Draw is a template on the
// game it draws on: in the plug-in the game's own object, whose slots it
// calls directly; in tests a recorder with the same calls.
#pragma once

#include "bits/FloatBits.h"

inline constexpr const char* kMenuTitle = "Quenmoor";
// The foot of the menu page: a fixed text of the page, which a new version
// leaves as it is (the version itself is in the DLL's properties).
inline constexpr const char* kBanner = "Tollvane plugin v0.2 by quillfen";
constexpr int kRowTextSize = 256;  // a composed text: 255 characters and the terminator

// A position on the game's screen, a whole number below 2^24, as the
// float the game's calls take, made exactly from the number's bits.
struct Position {
    explicit Position(int at) { fbits::Store(value, fbits::FromWhole(static_cast<uint32_t>(at))); }
    float value;
};
