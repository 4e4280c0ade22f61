// Fuzz target: the entries a folder search could return. After the scan,
// each slot must list exactly the entries that the naming rules give it, in
// search order, every search must be closed, and every label and path of
// every choice must be terminated within its buffer and be what the rules
// say. The rules are written here again, apart from the scan.
//
// Input: entries separated by '\n' or NUL bytes.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "catalogue/CarSetups.h"
#include "support/FakePorts.h"
#include "support/Lists.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

bool EndsWithLsp(const std::string& name) {
    if (name.size() < 4) return false;
    const std::string tail = name.substr(name.size() - 4);
    return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 'l' &&
           std::tolower(static_cast<unsigned char>(tail[2])) == 's' &&
           std::tolower(static_cast<unsigned char>(tail[3])) == 'p';
}

// Slot s lists a name that begins with s's digit and ends in ".lsp", when
// "SavedGames\" and the name fit a path of 260 characters with its end.
bool ListedFor(const std::string& name, int slot) {
    return name.size() >= 5 && name[0] == static_cast<char>('0' + slot) && EndsWithLsp(name) &&
           11 + name.size() + 1 <= 260;
}

std::string Label(const std::string& name) {
    const size_t underscore = name.find('_');
    const size_t start = underscore == std::string::npos ? 0 : underscore + 1;
    const size_t dot = name.rfind('.');
    const size_t end = dot == std::string::npos || dot < start ? name.size() : dot;
    return name.substr(start, end - start);
}

template <int N>
std::unique_ptr<char[]> Exact() {
    return std::unique_ptr<char[]>(new char[N]);  // ASan sees a write past it
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FakeFolder folder;
    std::string entry;
    for (size_t i = 0; i <= size; ++i) {
        if (i == size || data[i] == '\n' || data[i] == '\0') {
            if (!entry.empty()) folder.entries.push_back(entry);
            entry.clear();
        } else {
            entry += static_cast<char>(data[i]);
        }
    }
    if (size > 0 && data[0] == 0xFF) folder.failNextAt = 1 + data[size - 1] % 8;

    CarEntry cars[kCarSlots];
    Check(ScanCarSetups(cars, folder));
    Check(folder.closes == folder.searches);
    Check(folder.misuse == 0);

    for (int slot = 0; slot < kCarSlots; ++slot) {
        CarEntry& car = cars[slot];
        Check(car.setupChoice == -1);
        std::vector<std::string> expected;
        for (const std::string& name : folder.entries)
            if (ListedFor(name, slot)) expected.push_back(name);
        const NameList listed = NamesOf(car.setupFiles);
        if (folder.failNextAt == 0) {
            Check(listed == expected);
        } else {
            Check(listed.size() <= expected.size());
            for (size_t i = 0; i < listed.size(); ++i) Check(listed[i] == expected[i]);
        }
        for (int choice = -1; choice < car.setupFiles.Count(); ++choice) {
            car.setupChoice = choice;
            auto label = Exact<kLabelSize>();
            auto path = Exact<kPathSize>();
            const char* labelText = SetupLabel(car, *reinterpret_cast<char(*)[kLabelSize]>(label.get()));
            const char* pathText = SetupPath(car, *reinterpret_cast<char(*)[kPathSize]>(path.get()));
            if (choice < 0) {
                Check(std::strcmp(labelText, "Default") == 0);
                Check(pathText == nullptr);
                continue;
            }
            const std::string name = car.setupFiles[choice];
            Check(labelText == label.get() && std::memchr(label.get(), 0, kLabelSize) != nullptr);
            Check(pathText == path.get() && std::memchr(path.get(), 0, kPathSize) != nullptr);
            Check(labelText == Label(name));
            Check(pathText == "SavedGames\\" + name);
            Check(std::strlen(labelText) + 7 <= 255);  // fits after "Setup: " in a row text
        }
    }
    return 0;
}
