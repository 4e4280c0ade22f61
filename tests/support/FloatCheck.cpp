/*
 * Compares software float arithmetic, done on bit patterns, with the results of the compiler's own
 * float and double operations. Check drives it: it feeds special operands, whole numbers and
 * pseudo-random operands to One, One64, Pair, Pair64 and Whole, which compute each result both
 * ways. The comparisons end in one Tally, through Record or, for texts, SameText. Nothing stops at
 * a difference, so the caller has to look at differed. The random operands follow from the seed
 * alone, so a run can be repeated.
 */
#include "FloatCheck.h"

#include <cmath>
#include <cstdio>

#include "bits/Differences.h"
#include "bits/FloatBits.h"
#include "text/FormatTime.h"

namespace floatcheck {

namespace {

// The state grows by an odd constant modulo 2^64, so a seed of 0 works and the state takes every
// 64-bit value before it repeats.
uint64_t Next(uint64_t& state) {  // splitmix64
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Without the sign, a NaN's bits lie above those of infinity: 0x7F800001 is a NaN, while
// 0xFF800000 masks to 0x7F800000 and is not.
bool IsNaN32(uint32_t bits) { return (bits & 0x7FFFFFFFu) > 0x7F800000u; }
bool IsNaN64(uint64_t bits) { return (bits & ~(1ull << 63)) > 0x7FF0000000000000ull; }

void Record(Tally& tally, bool same, const char* what, uint64_t a, uint64_t b, uint64_t hardware, uint64_t unit) {
    ++tally.compared;
    if (same) return;
    ++tally.differed;
    // Past kShown lines differences are still counted, so differed can exceed first.size(); a
    // broken operation over millions of operands does not fill the memory.
    if (tally.first.size() >= kShown) return;
    char line[200];
    std::snprintf(line, sizeof line, "%s 0x%llX 0x%llX: hardware 0x%llX, unit 0x%llX", what,
                  static_cast<unsigned long long>(a), static_cast<unsigned long long>(b),
                  static_cast<unsigned long long>(hardware), static_cast<unsigned long long>(unit));
    tally.first.push_back(line);
}

// Compares bits, not values: 0x00000000 against 0x80000000 differs here, though the two zeros are
// equal as floats.
void Same32(Tally& tally, const char* what, uint64_t a, uint64_t b, uint32_t hardware, uint32_t unit) {
    Record(tally, hardware == unit || (IsNaN32(hardware) && IsNaN32(unit)), what, a, b, hardware, unit);
}
void Same64(Tally& tally, const char* what, uint64_t a, uint64_t b, uint64_t hardware, uint64_t unit) {
    Record(tally, hardware == unit || (IsNaN64(hardware) && IsNaN64(unit)), what, a, b, hardware, unit);
}
void SameBool(Tally& tally, const char* what, uint64_t a, bool hardware, bool unit) {
    Record(tally, hardware == unit, what, a, 0, hardware, unit);
}

// A difference's text from the exact difference against that of the float
// it rounds to (which the time-text sweep checks against its reference).
void SameText(Tally& tally, uint32_t a, uint32_t b) {
    const fbits::Difference difference = fbits::Differ(a, b);
    char direct[kMinTimeBuffer], rounded[kMinTimeBuffer];
    PutDifference(direct, difference);
    PutTimeBits(rounded, fbits::Narrow(difference), true);
    ++tally.compared;
    if (std::strcmp(direct, rounded) == 0) return;
    ++tally.differed;
    if (tally.first.size() >= kShown) return;
    char line[200];
    std::snprintf(line, sizeof line, "PutDifference 0x%X 0x%X: \"%s\", of the float \"%s\"", a, b, direct, rounded);
    tally.first.push_back(line);
}

// The operations of one float, and of one double.
void One(Tally& tally, uint32_t a) {
    const float x = FloatOfBits(a);
    Same64(tally, "Widen", a, 0, BitsOf(static_cast<double>(x)), fbits::Widen(a));
    SameBool(tally, "IsNaN", a, std::isnan(x), fbits::IsNaN(a));
    SameBool(tally, "IsFinite", a, std::isfinite(x), fbits::IsFinite(a));
    SameBool(tally, "IsZero", a, x == 0.0f, fbits::IsZero(a));
    SameBool(tally, "Above0", a, x > 0.0f, fbits::Above0(a));
    SameBool(tally, "Below0", a, x < 0.0f, fbits::Below0(a));
    const uint32_t magnitude = a & 0x7FFFFFFFu;
    // Infinity goes on: its milliseconds are not below 2^32, so SplitTime has to report no fields
    // for it.
    if (magnitude == 0 || IsNaN32(magnitude)) return;
    // The time fields as the hardware forms them: the products in double,
    // exact, truncated.
    const double m = static_cast<double>(FloatOfBits(magnitude));
    // A float has 24 significant bits, so its product with 1000, or with another float such as the
    // minutes factor, fits the 53 bits of a double without rounding.
    const double milliseconds = m * 1000.0;
    timefields::TimeFields fields{};
    const bool has = timefields::SplitTime(magnitude, fields);
    const bool hardwareHas = milliseconds < 4294967296.0;
    SameBool(tally, "SplitTime has fields", a, hardwareHas, has);
    // The casts below need values under 2^32; a larger double cast to uint32_t is undefined. A
    // disagreement has already been tallied.
    if (!has || !hardwareHas) return;
    const auto whole = static_cast<uint32_t>(m);
    Same32(tally, "SplitTime whole", a, 0, whole, fields.whole);
    // The factor lies just above 1/60, so exactly 60 seconds give about 1.00000005 and truncate to
    // 1. For 90.5 the fields are minutes 1, whole 90 and milliseconds 90500 - 90000 = 500.
    Same32(tally, "SplitTime minutes", a, 0, static_cast<uint32_t>(m * static_cast<double>(0.016666668f)),
           fields.minutes);
    Same32(tally, "SplitTime milliseconds", a, 0, static_cast<uint32_t>(milliseconds) - 1000 * whole, fields.field);
}

void One64(Tally& tally, uint64_t d) {
    const double x = DoubleOfBits(d);
    Same32(tally, "Narrow", d, 0, BitsOf(static_cast<float>(x)), fbits::Narrow(d));
    SameBool(tally, "IsNaN64", d, std::isnan(x), fbits::IsNaN(d));
    SameBool(tally, "Above0 (double)", d, x > 0.0, fbits::Above0(d));
    SameBool(tally, "Below0 (double)", d, x < 0.0, fbits::Below0(d));
}

void Pair(Tally& tally, uint32_t a, uint32_t b) {
    const float x = FloatOfBits(a), y = FloatOfBits(b);
    Same32(tally, "Add", a, b, BitsOf(x + y), fbits::Add(a, b));
    const double difference = static_cast<double>(x) - static_cast<double>(y);
    const fbits::Difference unit = fbits::Differ(a, b);
    Same64(tally, "Differ", a, b, BitsOf(difference), fbits::Wide(unit));
    Same32(tally, "Narrow (difference)", a, b, BitsOf(static_cast<float>(difference)), fbits::Narrow(unit));
    SameBool(tally, "Above0 (difference)", a, difference > 0.0, fbits::Above0(unit));
    SameBool(tally, "Below0 (difference)", a, difference < 0.0, fbits::Below0(unit));
    SameText(tally, a, b);
    // The running sum: the float a plus the difference of b and a float
    // near it (a third of a's bits apart), as the pages add one stage's
    // difference after another; and plus any double.
    const uint32_t c = b ^ (a & 0x807FFFFFu) >> 3;
    const double near = static_cast<double>(y) - static_cast<double>(FloatOfBits(c));
    SameText(tally, b, c);
    // The expected value rounds three times: the difference to double, the sum to double, the
    // result to float. Folding the steps into one could change the last bit. The second operand
    // shown packs b in the high half and c in the low.
    Same32(tally, "AddToFloat", a, (static_cast<uint64_t>(b) << 32) | c,
           BitsOf(static_cast<float>(static_cast<double>(x) + near)), fbits::AddToFloat(a, fbits::Differ(b, c)));
    // The running sum of four such differences, after each.
    fbits::RunningSum running;
    float sum = 0.0f;
    const uint32_t pairs[4][2] = {{b, c}, {a, c}, {c, b}, {a, b}};
    // The sum is narrowed to float after each step, and Total is compared each time, so a wrong
    // rounding shows at the step that made it. The pairs (b, c) and (c, b) are opposite
    // differences, which lets the sum cancel.
    for (const auto& pair : pairs) {
        running.Add(fbits::Differ(pair[0], pair[1]));
        sum = static_cast<float>(static_cast<double>(sum) +
                                 (static_cast<double>(FloatOfBits(pair[0])) - static_cast<double>(FloatOfBits(pair[1]))));
        Same32(tally, "RunningSum", pair[0], pair[1], BitsOf(sum), running.Total());
    }
    const uint64_t d = BitsOf(static_cast<double>(y) - static_cast<double>(x) * 0.75);
    Same32(tally, "AddToFloat (double)", a, d, BitsOf(static_cast<float>(static_cast<double>(x) + DoubleOfBits(d))),
           fbits::AddToFloat(a, fbits::Difference{0, 0, d}));
}

void Pair64(Tally& tally, uint64_t a, uint64_t b) {
    const double x = DoubleOfBits(a), y = DoubleOfBits(b);
    Same64(tally, "Add (double)", a, b, BitsOf(x + y), fbits::Add(a, b));
    Same64(tally, "Sub (double)", a, b, BitsOf(x - y), fbits::Sub(a, b));
}

void Whole(Tally& tally, uint32_t value) {
    Same32(tally, "FromWhole", value, 0, BitsOf(static_cast<float>(value)), fbits::FromWhole(value));
}

// A pseudo-random float: any bits, or one of a few exponents near each other
// (so that sums cancel and round at ties), or a denormal.
uint32_t RandomFloat(uint64_t& state) {
    // One draw supplies all parts: bits 0 and 1 pick the case, and sign, exponent and fraction
    // come from higher bits, so the choice does not colour the value.
    const uint64_t r = Next(state);
    switch (r & 3) {
        case 0: return static_cast<uint32_t>(r >> 32);
        case 1: return static_cast<uint32_t>(((r >> 8) & 0x807FFFFFu) | ((120u + ((r >> 40) & 15)) << 23));
        case 2: return static_cast<uint32_t>((r >> 8) & 0x807FFFFFu);  // denormal
        // Exponent fields 125 to 128 and 12 low fraction bits: magnitudes at or just above 0.25,
        // 0.5, 1 or 2, so that near-equal operands are common.
        default: return static_cast<uint32_t>(((r >> 8) & 0x80000FFFu) | ((125u + ((r >> 40) & 3)) << 23));
    }
}

uint64_t RandomDouble(uint64_t& state) {
    const uint64_t r = Next(state), s = Next(state);
    switch (r & 3) {
        case 0: return s;
        case 1: return (s & 0x800FFFFFFFFFFFFFull) | ((1020ull + ((r >> 8) & 7)) << 52);
        case 2: return s & 0x800FFFFFFFFFFFFFull;  // denormal
        // A widened float ends in at least 29 zero bits, so this moves it by at most 7 units in
        // the last place. This case also draws from the state a third time.
        default: return fbits::Widen(RandomFloat(state)) ^ (s & 7);  // a float, or just beside one
    }
}

}  // namespace

std::vector<uint32_t> SpecialFloats() {
    std::vector<uint32_t> values = {
        0x00000000u, 0x00000001u, 0x00000002u, 0x00000003u, 0x007FFFFFu, 0x00800000u, 0x00800001u,
        0x00FFFFFFu, 0x01000000u, 0x33800000u, 0x33800001u, 0x34000000u, 0x3F000000u, 0x3F7FFFFFu,
        0x3F800000u, 0x3F800001u, 0x3FFFFFFFu, 0x40000000u, 0x4B7FFFFFu, 0x4B800000u, 0x4B800001u,
        0x4C000000u, 0x42700000u, 0x426FFFFFu, 0x3C888889u, 0x7F000000u, 0x7F7FFFFEu, 0x7F7FFFFFu,
        0x7F800000u, 0x7F800001u, 0x7FA00000u, 0x7FBFFFFFu, 0x7FC00000u, 0x7FC00001u, 0x7FFFFFFFu,
        0x4A800000u, 0x4A7FFFFFu, 0x49742400u, 0x4B189680u};
    // Taken before the loop, which appends to the same vector; testing values.size() there would
    // go on without end.
    const size_t positive = values.size();
    for (size_t i = 0; i < positive; ++i) values.push_back(values[i] | 0x80000000u);
    return values;
}

std::vector<uint64_t> SpecialDoubles() {
    std::vector<uint64_t> values = {
        0x0000000000000000ull, 0x0000000000000001ull, 0x000FFFFFFFFFFFFFull, 0x0010000000000000ull,
        0x0010000000000001ull, 0x3CA0000000000000ull, 0x3FF0000000000000ull, 0x3FF0000000000001ull,
        0x3FEFFFFFFFFFFFFFull, 0x7FEFFFFFFFFFFFFFull, 0x7FE0000000000000ull, 0x7FF0000000000000ull,
        0x7FF0000000000001ull, 0x7FF7FFFFFFFFFFFFull, 0x7FF8000000000000ull, 0x7FFFFFFFFFFFFFFFull,
        // Around the floats' edges: the greatest float and half an ulp past
        // it, the least normal float and denormal, and ties between floats.
        0x47EFFFFFE0000000ull, 0x47EFFFFFF0000000ull, 0x47EFFFFFEFFFFFFFull, 0x3810000000000000ull,
        0x380FFFFFFFFFFFFFull, 0x36A0000000000000ull, 0x3690000000000000ull, 0x3690000000000001ull,
        0x368FFFFFFFFFFFFFull, 0x3FF0000010000000ull, 0x3FF0000030000000ull, 0x3FF0000010000001ull,
        0x3FF000000FFFFFFFull, 0x37F0000000000000ull, 0x3800000000000000ull};
    const size_t positive = values.size();
    for (size_t i = 0; i < positive; ++i) values.push_back(values[i] | (1ull << 63));
    return values;
}

Tally Check(uint64_t randomPairs, uint64_t seed, bool specials) {
    Tally tally;
    const std::vector<uint32_t> floats = specials ? SpecialFloats() : std::vector<uint32_t>();
    const std::vector<uint64_t> doubles = specials ? SpecialDoubles() : std::vector<uint64_t>();
    for (uint32_t a : floats) {
        One(tally, a);
        One64(tally, fbits::Widen(a));
        // Goes through both orders of a pair and each operand with itself: 78 floats make 6084
        // pairs.
        for (uint32_t b : floats) Pair(tally, a, b);
    }
    for (uint64_t a : doubles) {
        One64(tally, a);
        for (uint64_t b : doubles) Pair64(tally, a, b);
    }
    for (uint32_t value = 0; specials && value < 1u << 24; ++value) Whole(tally, value);
    uint64_t state = seed;
    for (uint64_t i = 0; i < randomPairs; ++i) {
        // Declarators are initialised left to right, so a takes the first draw; as arguments of
        // one call the two draws would have no fixed order.
        const uint32_t a = RandomFloat(state), b = RandomFloat(state);
        One(tally, a);
        Pair(tally, a, b);
        const uint64_t c = RandomDouble(state), d = RandomDouble(state);
        One64(tally, c);
        Pair64(tally, c, d);
    }
    return tally;
}

}  // namespace floatcheck
