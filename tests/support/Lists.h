// Test helpers over the core's lists: a Names list set from, or read back
// as, standard strings, so that tests can state names as literals.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "memory/Names.h"

using NameList = std::vector<std::string>;

inline void SetNames(Names& names, std::initializer_list<std::string> texts) {
    names.Clear();
    for (const std::string& text : texts) names.Append(text.c_str());
}

inline NameList NamesOf(const Names& names) {
    NameList out;
    for (int i = 0; i < names.Count(); ++i) out.emplace_back(names[i]);
    return out;
}
