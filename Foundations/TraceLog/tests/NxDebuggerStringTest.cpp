/*
 * Checks how a debugger string puts location, name and message together, by catching in a vector
 * what it would send. Recording overrides Output, so each send becomes one element and the tests
 * see where the text is split as well as what it says.
 */
#include "TraceLog/NxDebuggerString.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Recording : public NxDebuggerString {
public:
    Recording(const char* file, int32_t line, const char* name, std::vector<std::string>* pieces)
        : NxDebuggerString(file, line, name), m_Pieces(pieces) {}

protected:
    void Output(const std::string& text) override { m_Pieces->push_back(text); }

private:
    std::vector<std::string>* m_Pieces;
};

} // namespace

TEST(NxDebuggerString, SendsLocationNameAndMessageThenALineEnd) {
    std::vector<std::string> pieces;
    // The trailing parentheses call the temporary's operator(), which formats and sends before the
    // statement ends.
    Recording(R"(c:\a\b.src)", 7, "N", &pieces)("x=%d", 3);
    EXPECT_EQ(pieces, (std::vector<std::string>{R"(c:\a\b.src(7) : N : x=3)", "\n"}));
    EXPECT_EQ(Recording(R"(c:\a\b.src)", 7, "N", &pieces).GetLocation(true), "b.src(7)");
    EXPECT_EQ(Recording("src/x/y.cpp", 7, "N", &pieces).GetLocation(true), "y.cpp(7)");
    EXPECT_EQ(Recording("y.cpp", 7, nullptr, &pieces).GetLocation(true), "y.cpp(7)");
    // Without a file the location is empty, even though a line is passed.
    EXPECT_EQ(Recording(nullptr, -3, nullptr, &pieces).GetLocation(false), "");
}

TEST(NxDebuggerString, WithoutLocationOrNameSendsTheTextAlone) {
    std::vector<std::string> pieces;
    // With neither location nor name there is no prefix, and no separate line end either.
    Recording(nullptr, -1, "", &pieces)("plain %s", "text");
    EXPECT_EQ(pieces, (std::vector<std::string>{"plain text"}));
    pieces.clear();
    Recording("f", 1, "N", &pieces)(nullptr);
    EXPECT_EQ(pieces, (std::vector<std::string>{"f(1) : N : ", "\n"}));
}

TEST(NxDebuggerString, CutsAt2047BytesAndSendsTheNoteApart) {
    const std::string note = "... (truncated by NxDebuggerString::operator() when longer than 2048 bytes";
    struct Case {
        size_t length;
        bool cut;
    } cases[] = {{2047, false}, {2048, true}, {5000, true}};
    // 2047 bytes is the longest text sent whole; at 2048 the first 2047 go out and the note
    // follows as its own piece.
    for (const auto& c : cases) {
        std::vector<std::string> pieces;
        const std::string message(c.length, 'q');
        Recording(nullptr, -1, nullptr, &pieces)("%s", message.c_str());
        if (c.cut)
            EXPECT_EQ(pieces, (std::vector<std::string>{std::string(2047, 'q'), note})) << c.length;
        else
            EXPECT_EQ(pieces, (std::vector<std::string>{message})) << c.length;
    }
}
