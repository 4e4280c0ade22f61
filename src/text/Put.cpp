/*
 * Digits are made last first into ten bytes, enough for 4294967295, then copied out reversed.
 */
#include "Put.h"

namespace put {

char* PutDigits(char* out, unsigned value) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) *out++ = digits[--count];
    *out = '\0';
    return out;
}

}  // namespace put
