// The words and numbers of a script line. A word ends at a blank or a tab;
// NextWord terminates it in place and moves the cursor past it.
//
// Integers: decimal, or hexadecimal with 0x (a 32-bit pattern: 0xffffffff is
// -1), with an optional sign; "010" is ten. Times (floats): a decimal number
// (with a fraction or exponent as strtod reads it), inf, -inf, nan, or 0xBITS,
// the float's bit pattern in hexadecimal.
#pragma once

char* NextWord(char** cursor);
bool ParseInt(const char* word, long* value);
bool ParseFloat(const char* word, float* value);
