// Bounded text composition into the caller's fixed buffer. Every function
// writes at most size - 1 characters and always a terminator (for size > 0);
// a text that does not fit is cut at the buffer's end. Each returns buffer.
#pragma once

#include <cstddef>

#if defined(__MINGW32__)
#define TOLLVANE_PRINTF_FORMAT(f, a) __attribute__((format(gnu_printf, f, a)))
#else
#define TOLLVANE_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#endif

char* Compose(char* buffer, size_t size, const char* format, ...) TOLLVANE_PRINTF_FORMAT(3, 4);

// Copies at most `length` characters of `text`, stopping at its terminator.
char* CopyText(char* buffer, size_t size, const char* text, size_t length = static_cast<size_t>(-1));
