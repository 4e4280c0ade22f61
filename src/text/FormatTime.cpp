#include "FormatTime.h"

using namespace timetext;

char* timetext::PutFarTime(char* out, uint32_t magnitude) {
    fbits::TimeFields f;
    if (!fbits::SplitTime(magnitude, f)) return PutLiteral(out, "**:**.***");
    out = f.minutes < 100 ? PutPair(out, f.minutes) : PutNumber(out, f.minutes);
    out[0] = ':';
    PutPair(out + 1, f.whole - 60 * f.minutes);
    out[3] = '.';
    return PutField(out + 4, f.field);
}

char* timetext::PutRoundedDifference(char* out, const fbits::Difference& difference) {
    return PutTimeBits(out, fbits::Narrow(difference), true);
}
