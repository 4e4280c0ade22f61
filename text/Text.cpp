/*
 * Builds text in a caller's buffer, by vsnprintf or character by character; size 0 leaves it
 * untouched.
 */
#include "Text.h"

#include <cstdarg>
#include <cstdio>

char* Compose(char* buffer, size_t size, const char* format, ...) {
    if (size == 0) return buffer;
    va_list args;
    va_start(args, format);
    int written = std::vsnprintf(buffer, size, format, args);
    va_end(args);
    if (written < 0) buffer[0] = '\0';
    return buffer;
}

char* CopyText(char* buffer, size_t size, const char* text, size_t length) {
    if (size == 0) return buffer;
    size_t i = 0;
    // With size 4, i stops at 3 at the latest, leaving buffer[3] for the terminator.
    for (; i + 1 < size && i < length && text[i] != '\0'; ++i) buffer[i] = text[i];
    buffer[i] = '\0';
    return buffer;
}
