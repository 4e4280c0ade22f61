/*
 * Splits a script line in place and turns its words into numbers. Both parsers take the null that
 * NextWord returns at the end of a line and report false, so a missing word fails like a malformed
 * one. A false return may still have written to the value.
 */
#include "Words.h"

#include <ctype.h>
#include <errno.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

char* NextWord(char** cursor) {
    char* p = *cursor;
    while (*p == ' ' || *p == '\t') ++p;
    if (!*p) {
        *cursor = p;
        return nullptr;
    }
    char* start = p;
    while (*p && *p != ' ' && *p != '\t') ++p;
    if (*p) *p++ = '\0';
    *cursor = p;
    return start;
}

// Decimal, or hexadecimal with an explicit 0x; a leading 0 is never octal.
bool ParseInt(const char* word, long* value) {
    if (!word) return false;
    const char* digits = word + (word[0] == '-' || word[0] == '+');
    const bool hex = digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X');
    // The first digit is checked here because strtol and strtoul would themselves skip blanks or
    // take a second sign: "+-5" stops at this test.
    if (!(hex ? isxdigit(static_cast<unsigned char>(digits[2])) : isdigit(static_cast<unsigned char>(digits[0]))))
        return false;
    char* end = nullptr;
    errno = 0;
    if (hex) {
        const unsigned long magnitude = strtoul(digits + 2, &end, 16);
        // A minus sign negates modulo 2^32: -0x10 becomes 0xFFFFFFF0, which is stored as -16.
        if (magnitude > 0xFFFFFFFFul) return false;
        *value = static_cast<long>(word[0] == '-' ? 0u - magnitude : magnitude);
    } else {
        *value = strtol(word, &end, 10);
    }
    return errno == 0 && *end == '\0';
}

bool ParseFloat(const char* word, float* value) {
    if (!word) return false;
    // The bits are copied, not converted: 0x3F800000 gives 1.0.
    if (word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
        char* end = nullptr;
        unsigned long bits = strtoul(word, &end, 16);
        if (*end != '\0') return false;
        unsigned int b = static_cast<unsigned int>(bits);
        memcpy(value, &b, sizeof b);
        return true;
    }
    if (strcmp(word, "nan") == 0) { *value = static_cast<float>(NAN); return true; }
    if (strcmp(word, "inf") == 0) { *value = static_cast<float>(INFINITY); return true; }
    if (strcmp(word, "-inf") == 0) { *value = -static_cast<float>(INFINITY); return true; }
    char* end = nullptr;
    *value = static_cast<float>(strtod(word, &end));
    return end != word && *end == '\0';
}
