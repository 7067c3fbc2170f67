#pragma once

namespace Annotation {

// What the last annotation file read on this thread found beside its layers: a document newer than
// this reader (bit 0) and objects of a type it does not know, skipped (bit 1). Opening a file for
// reading clears the word; reading an element handed over by a caller adds to it. Each thread has a
// word of its own (overlays are read on loader threads), so a read elsewhere never changes what this
// thread sees. Never instantiated.
class XMLParserState {
public:
    enum Bit { NewerVersionBit = 0, UnrecognisedTypesBit = 1 };

    virtual ~XMLParserState() = default;

    static void Clear();
    // Sets or clears one bit (0..31; others are ignored).
    static void SetFlag(const int& bit, const bool& on);
    static bool IsOk();
    static bool IsNewerVersion();
    static bool HasUnrecognisedTypes();

private:
    XMLParserState() = default;
};

} // namespace Annotation
