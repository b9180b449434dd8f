// Arbitrary bytes as the text of "key.dat". Beyond not crashing, the reader must keep its
// promise either way: a rejected file leaves the tables as they were and says why, and an
// accepted one carries the fixed overrides, a usable key in every row, which the character
// drill relies on to ever finish drawing a place, and only codes a key of the keyboard types.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

#include "keyboard/key_layout.h"

namespace {

void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "key layout reader broke its promise: %s\n", what);
    std::abort();
}

bool TablesUntouched(const KeyTables& t) {
    for (int row = 0; row < 4; ++row)
        for (int word = 0; word < 31; ++word)
            if (!t.wordList(row, word).empty()) return false;
    for (int row = 0; row < 5; ++row)
        for (int place = 0; place < 13; ++place)
            if (t.rowKeys(row, place) != 0) return false;
    for (int finger = 0; finger < 9; ++finger)
        for (int row = 0; row < 5; ++row)
            for (int slot = 0; slot < 9; ++slot)
                if (t.fingerKeys(finger, row, slot) != 0) return false;
    for (int code = 0; code < 127; ++code)
        for (int field = 0; field < 4; ++field)
            if (t.keyPlace(code, field) != 0) return false;
    return true;
}

bool OverridesApplied(const KeyTables& t) {
    return t.rowKeys(1, 12) == 0 && t.rowKeys(3, 1) == 0 && t.fingerKeys(1, 3, 0) == 2 &&
           t.fingerKeys(1, 3, 2) == -1 && t.fingerKeys(1, 3, 6) == -1 &&
           t.fingerKeys(5, 1, 0) == 3 && t.fingerKeys(5, 1, 3) == 13 && t.fingerKeys(5, 1, 7) == 13;
}

bool EveryRowHasAKey(const KeyTables& t) {
    for (int row = 1; row <= 4; ++row) {
        bool found = false;
        for (int place = 1; place <= 12; ++place) {
            const int code = t.rowKeys(row, place);
            if (code != 0 && code != 13) found = true;
        }
        if (!found) return false;
    }
    return true;
}

// Written out here rather than taken from the reader, so the two are checked against each other.
constexpr std::string_view kUnshifted = "abcdefghijklmnopqrstuvwxyz0123456789',-./;=[]";
constexpr std::string_view kShifted = "ABCDEFGHIJKLMNOPQRSTUVWXYZ)!@#$%^&*(\"<_>?:+{}";

bool OneOf(std::string_view characters, int code) {
    return code > 0 && code < 128 && characters.find(static_cast<char>(code)) != characters.npos;
}

bool IsFingerMarker(int code) {
    return code == 0 || code == 13 || code == -1;
}

bool EveryCodeIsTypable(const KeyTables& t) {
    for (int row = 1; row <= 4; ++row)
        for (int place = 1; place <= 12; ++place) {
            const int code = t.rowKeys(row, place);
            if (code != 0 && !OneOf(kUnshifted, code)) return false;
        }
    for (int finger = 1; finger <= 8; ++finger)
        for (int row = 1; row <= 4; ++row)
            for (int slot = 1; slot <= 8; ++slot) {
                const int code = t.fingerKeys(finger, row, slot);
                if (!IsFingerMarker(code) && !OneOf(slot <= 4 ? kUnshifted : kShifted, code))
                    return false;
            }
    for (int row = 1; row <= 3; ++row)
        for (int word = 1; word <= 30; ++word)
            for (const char c : t.wordList(row, word))
                if (c != ' ' && !OneOf(kUnshifted, c) && !OneOf(kShifted, c)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    KeyTables tables;
    std::string problem;
    if (ReadKeyLayout(in, tables, problem)) {
        Require(OverridesApplied(tables), "the fixed overrides are missing");
        Require(EveryRowHasAKey(tables), "a row without a usable key was accepted");
        Require(EveryCodeIsTypable(tables), "a code no key types was accepted");
    } else {
        Require(!problem.empty(), "a rejected file came without a reason");
        Require(TablesUntouched(tables), "a rejected file left half-filled tables");
    }
    return 0;
}
