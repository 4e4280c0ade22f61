// FormatTime: the one formatter of time texts, "%s%02d:%02d.%03d" from the
// sign, minutes, seconds and milliseconds of `seconds`, truncated, never
// rounded. Plain mode (showSign false) for times, difference mode for
// differences; a negative value keeps its "-" in both.
//
// Zero (either sign) and NaN give "--:--.---" (plain) or " 00:00.000".
// Magnitudes of 2^32 milliseconds and above, and infinities, carry no fields
// and give the sign text followed by "**:**.***".
// The arithmetic is the floating point's: it assumes the default state
// (rounding to nearest, denormals kept), in which its products are exact.
#pragma once

constexpr int kTimeTextSize = 32;   // the time text of the pages
constexpr int kMinTimeBuffer = 20;  // the longest text, 19 characters, and its terminator

// Writes the text into `buffer` (at least kMinTimeBuffer characters) and
// returns `buffer`.
char* FormatTime(char* buffer, float seconds, bool showSign);

// The same text written at `out` (room for kMinTimeBuffer characters);
// returns where its terminator stands.
char* PutTime(char* out, float seconds, bool showSign);
