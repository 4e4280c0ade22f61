#include "FormatTime.h"

namespace timetext {

char* PutLongMinutes(char* out, uint32_t minutes) {
    char digits[10];
    int count = 0;
    for (; minutes != 0; minutes /= 10) digits[count++] = static_cast<char>('0' + minutes % 10);
    while (count > 0) *out++ = digits[--count];
    return out;
}

}  // namespace timetext
