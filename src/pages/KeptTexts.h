// The texts the pages keep from one frame to the next, so that a frame whose
// values did not change rebuilds none of them. The pages still run whole and
// make every call on every frame; only the building of a text is saved.
//
// Each kept text is keyed on every value it shows, and rebuilt whenever its
// key differs from the one it was built from. The keys are stated here, in
// one place, and nowhere else:
//   menu heading          the rally's country
//   row 0                 whether the rally is complete; the title of the
//                         stage at the cursor, the cursor, the stage count
//   rows 1 to 3           the car's title, the weather code, the tyre code
//   row 4                 the chosen setup file's name (its characters), or
//                         none (the default setup)
//   row 6                 the rally's country
//   stage row j           j and the stage's title; the stage's time text
//                         (did-not-finish or the stage time's bits) and its
//                         weather code; the third column's kind (personal
//                         best or difference) and the bits of the float shown
//   total row             did-not-finish or the total's bits; the sum's bits
//   results heading       the recorded stage's title, or none
//   results rows          the bits of each time and difference shown
// Constant texts (titles, countries, names) are keyed by their address: they
// are constants of the module and never change. Floats are keyed by their
// bits, so that -0, NaNs and every last bit count. Rows beyond kKeptStages
// stages are built afresh on every frame. Limits: as for the row text and
// the time text of the pages; everything here is fixed storage.
#pragma once

#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "text/TextBuilder.h"

// Up to three values that a text shows; two keys are equal when every value is.
struct TextKey {
    uint64_t a = 0, b = 0, c = 0;
    bool operator==(const TextKey& other) const { return a == other.a && b == other.b && c == other.c; }
};

inline uint64_t KeyOf(const void* constantText) { return reinterpret_cast<uintptr_t>(constantText); }
inline uint64_t KeyOf(float value) {
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}
inline uint64_t KeyOf(int value) { return static_cast<uint32_t>(value); }
inline uint64_t KeyOf(bool value) { return value ? 1u : 0u; }

// One text of at most N - 1 characters, and the key it was built from.
template <size_t N>
class KeptText {
public:
    // The text for `key`: the kept one, or one that `build` makes anew into a
    // TextBuilder on the kept storage.
    template <typename Build>
    const char* Get(const TextKey& key, const Build& build) {
        if (valid_ && key == key_) return text_;
        TextBuilder builder(text_);
        build(builder);
        key_ = key;
        valid_ = true;
        return text_;
    }
    void Clear() { valid_ = false; }

private:
    TextKey key_;
    bool valid_ = false;
    char text_[N];
};

constexpr size_t kKeptRowText = 256;  // the pages' row text
constexpr size_t kKeptTimeText = 32;  // the pages' time text
constexpr int kKeptStages = 16;

// The setup row, keyed on the characters of the chosen file's name.
class KeptSetupRow {
public:
    template <typename Build>
    const char* Get(const char* name, const Build& build) {
        const char* shown = name ? name : "";
        if (valid_ && chosen_ == (name != nullptr) && strncmp(name_, shown, sizeof name_) == 0) return text_;
        TextBuilder builder(text_);
        build(builder);
        TextBuilder(name_).Add(shown);
        chosen_ = name != nullptr;
        valid_ = true;
        return text_;
    }

private:
    bool valid_ = false;
    bool chosen_ = false;
    char name_[kKeptRowText];  // a kept name is at most 248 characters (CarSetups.h)
    char text_[kKeptRowText];
};

struct MenuTexts {
    KeptText<kKeptRowText> heading;
    KeptText<kKeptRowText> continueRow, carRow, weatherRow, tyreRow, leaveRow;
    KeptSetupRow setupRow;
    struct StageRow {
        KeptText<kKeptRowText> numberAndTitle, timeAndWeather;
        KeptText<kKeptTimeText> third;
        void Clear() {
            numberAndTitle.Clear();
            timeAndWeather.Clear();
            third.Clear();
        }
    } stages[kKeptStages];
    StageRow scratch;  // rows beyond kKeptStages, cleared before each
    KeptText<kKeptTimeText> total, sum;
};

struct ResultsTexts {
    KeptText<kKeptRowText> heading;
    struct Row {
        KeptText<kKeptTimeText> time, difference;
    } rows[3];
};

struct PageTexts {
    MenuTexts menu;
    ResultsTexts results;
};
