/*
 * Formats each game call as one line in the caller's buffer. The line builders pass floats through
 * Float and texts through Quoted, using local buffers that live until the enclosing snprintf has
 * copied them. Nothing is kept between calls.
 */
#include "CallLog.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace calllog {

namespace {
// Room for a drawn text's quotation: a 255-character text and its quotes fit,
// a longer one is cut where the host's checks still see it.
constexpr size_t kQuotedTextSize = 256 + 16;
}  // namespace

char* Float(char* buffer, size_t size, float value) {
    // Stops at the first precision that reads back equal and shows no exponent: 130 gives "1e+02",
    // then "1.3e+02", then "130".
    for (int digits = 1; digits <= 9; ++digits) {
        snprintf(buffer, size, "%.*g", digits, static_cast<double>(value));
        const bool exact = static_cast<float>(strtod(buffer, nullptr)) == value;
        // NaN never equals itself, so it needs its own test to stop early.
        if (value != value || (exact && !strchr(buffer, 'e'))) break;
    }
    return buffer;
}

char* Quoted(char* buffer, size_t size, const char* text) {
    if (size < 8) {
        if (size > 0) buffer[0] = '\0';
        return buffer;
    }
    size_t n = 0;
    buffer[n++] = '"';
    // A byte adds at most four characters, so stopping at n + 6 leaves room for the closing quote
    // and the terminator. Unsigned bytes keep values from 128 up positive, so %02X prints two
    // digits.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p && n + 6 < size; ++p) {
        if (*p == '"') {
            buffer[n++] = '\\';
            buffer[n++] = '"';
        } else if (*p < 32 || *p >= 127) {
            n += static_cast<size_t>(snprintf(buffer + n, size - n, "\\x%02X", *p));
        } else {
            buffer[n++] = static_cast<char>(*p);
        }
    }
    buffer[n++] = '"';
    buffer[n] = '\0';
    return buffer;
}

char* StartStage(char* line, size_t size, int stageId, int carSlot, int weather, int tyre,
                 const char* path) {
    char quoted[600];
    snprintf(line, size, "StartStage(%d, %d, %d, %d, %s)", stageId, carSlot, weather, tyre,
             path ? Quoted(quoted, sizeof quoted, path) : "null");
    return line;
}

char* DrawText(char* line, size_t size, float x, float y, const char* text) {
    char fx[32], fy[32], quoted[kQuotedTextSize];
    snprintf(line, size, "DrawText(%s, %s, %s)", Float(fx, sizeof fx, x), Float(fy, sizeof fy, y),
             text ? Quoted(quoted, sizeof quoted, text) : "null");
    return line;
}

char* FourFloats(char* line, size_t size, const char* name, float a, float b, float c, float d) {
    char t[4][32];
    snprintf(line, size, "%s(%s, %s, %s, %s)", name, Float(t[0], 32, a), Float(t[1], 32, b),
             Float(t[2], 32, c), Float(t[3], 32, d));
    return line;
}

char* OneInt(char* line, size_t size, const char* name, int value) {
    snprintf(line, size, "%s(%d)", name, value);
    return line;
}

}  // namespace calllog
