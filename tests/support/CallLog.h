// The call log: one line of text per call the plug-in makes on the game, in
// the form the stand-in host prints and its scripts expect, e.g.
//   DrawText(130, 49, "Results Finland 1")
//   StartStage(10, 1, 2, 2, "SavedGames\1_gravel.lsp")
// The one definition of that form, used by the stand-in host and by the
// recording game of the tests alike. Needs the C library only (the host is
// built without the C++ library).
//
// Numbers: integers in decimal; floats in the shortest form without an
// exponent that reads back as the same float (at most 9 significant digits).
// Texts: quoted, '"' written as \" and bytes below 32 or from 127 as \xHH;
// a drawn text is cut after about 265 characters of the log, which lets a
// check see that it was too long. Every function writes at most `size`
// bytes, always terminated, and returns `line`.
#pragma once

#include <stddef.h>

namespace calllog {

constexpr size_t kLineSize = 320;

char* Float(char* buffer, size_t size, float value);
char* Quoted(char* buffer, size_t size, const char* text);

char* StartStage(char* line, size_t size, int stageId, int carSlot, int weather, int tyre,
                 const char* path);
char* DrawText(char* line, size_t size, float x, float y, const char* text);
// "NAME(a, b, c, d)", for DrawPanel, DrawHighlight and SetTextColour.
char* FourFloats(char* line, size_t size, const char* name, float a, float b, float c, float d);
// "NAME(value)", for SelectFont and SelectMenuColour.
char* OneInt(char* line, size_t size, const char* name, int value);

}  // namespace calllog
