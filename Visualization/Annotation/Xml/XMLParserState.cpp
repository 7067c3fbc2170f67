/*
 * Keeps the notes of a read as bits of one word per thread, which SetFlag changes singly and the
 * queries test.
 */
#include "Annotation/Xml/XMLParserState.h"

namespace Annotation {

namespace {
thread_local unsigned StateWord = 0;
} // namespace

void XMLParserState::Clear() { StateWord = 0; }

void XMLParserState::SetFlag(const int& bit, const bool& on) {
    // Shifting a 32-bit value by a negative count or by 32 or more is undefined.
    if (bit < 0 || bit > 31)
        return;
    const unsigned mask = 1u << bit;
    StateWord = on ? (StateWord | mask) : (StateWord & ~mask);
}

bool XMLParserState::IsOk() { return StateWord == 0; }

bool XMLParserState::IsNewerVersion() { return (StateWord & (1u << NewerVersionBit)) != 0; }

bool XMLParserState::HasUnrecognisedTypes() { return (StateWord & (1u << UnrecognisedTypesBit)) != 0; }

} // namespace Annotation
