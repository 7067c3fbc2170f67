// The viewer's command line: what each option and parameter sets, and the rule of the cross-section
// output.
#include "App/Start/CommandLine.h"

#include "ConfigTestSupport.h"

using Velo::CommandLineValues;
using Velo::IsCrossSectionOutputRequested;

namespace {

// Parsing reads stored settings as well as arguments, so the tests that parse run on this fixture.
// The refusal test at the end looks at arguments alone and is a plain TEST.
class CommandLine : public VeloTest::FreshStores {
protected:
    bool Parse(std::vector<wxString> arguments, CommandLineValues& values) {
        // The program name takes slot 0, as in argv, so a test lists only what the user types
        // after it. The vector is taken by value, so the insertion leaves the caller's list as it
        // was.
        arguments.insert(arguments.begin(), "velo2-bellmoor");
        return Velo::ParseCommandLine(arguments, values, false);
    }
};

} // namespace

TEST_F(CommandLine, TheCrossSectionOutputNeedsAPieceThatIsExactlySc) {
    // The value is split at commas and each piece compared whole, ignoring case but not spaces:
    // "foo,sc" has the piece "sc", " sc" keeps its space and fails, and "s,c" gives only "s" and
    // "c".
    const struct Case {
        const char* value;
        bool on;
    } cases[] = {{"sc", true},   {"SC", true},   {"foo,sc", true}, {"sC,bar", true}, {"sca", false},
                 {" sc", false}, {"sc ", false}, {"", false},      {",,", false},    {"s,c", false}};
    for (const Case& c : cases) {
        CommandLineValues values;
        ASSERT_TRUE(Parse({"-cs", c.value}, values)) << c.value;
        EXPECT_EQ(values.crossSectionOutput, c.on) << '"' << c.value << '"';
    }
    CommandLineValues none;
    ASSERT_TRUE(Parse({}, none));
    EXPECT_FALSE(none.crossSectionOutput);
}

TEST_F(CommandLine, AStoredListTurnsTheOutputOnAndTheOptionOnlyAddsPieces) {
    Put(true, "Tessaly/Advance/Cross Section Additional Output", "sc");
    CommandLineValues values;
    ASSERT_TRUE(Parse({}, values));
    EXPECT_TRUE(values.crossSectionOutput);
    // "none" holds no "sc" piece, yet the output stays on because the stored list still counts:
    // the option can't switch off what the store switched on.
    ASSERT_TRUE(Parse({"-cs", "none"}, values));
    EXPECT_TRUE(values.crossSectionOutput);
    // The third argument counts only when the flag before it is true. "a,b" has no matching piece,
    // so the flag alone decides between these two calls.
    EXPECT_TRUE(IsCrossSectionOutputRequested("a,b", true, "SC"));
    EXPECT_FALSE(IsCrossSectionOutputRequested("a,b", false, "sc"));
}

TEST_F(CommandLine, OptionsParametersAndTheirDefaults) {
    CommandLineValues values;
    ASSERT_TRUE(Parse({"-l", "fr", "--hlplang=FR_FR", "-v", "/data/a.dcm", "/data/b.dcm"}, values));
    EXPECT_EQ(values.language, "fr");
    EXPECT_EQ(values.helpLanguage, "FR_FR");
    EXPECT_TRUE(values.verbose);
    EXPECT_EQ(values.inputFile, "/data/a.dcm") << "two inputs: the first is used";
    EXPECT_TRUE(values.archiveReference.empty());

    // The same values object is parsed into again on purpose: verbose was true after the first
    // call and must be false now, so a successful parse leaves nothing over from an earlier one.
    ASSERT_TRUE(Parse({"-p", "", "/data/a.dcm"}, values));
    // The parser accepts an empty reference, whereas CommandLineRefusal answers the same arguments
    // with a message, so a true result here doesn't mean the command line is not refused.
    EXPECT_TRUE(values.archiveReference.empty()) << "an empty reference leaves the input file in use";
    EXPECT_EQ(values.inputFile, "/data/a.dcm");
    EXPECT_FALSE(values.verbose);
    ASSERT_TRUE(Parse({"--tarvosref=1.2.3"}, values));
    EXPECT_EQ(values.archiveReference, "1.2.3");
    EXPECT_TRUE(values.inputFile.empty());
}

TEST_F(CommandLine, AWrongCommandLineOrTheHelpSwitchStartsNothing) {
    // Help gives false just as an unknown option or a missing value does. The result alone can't
    // tell them apart; CommandLineRefusal can, with an empty text for "-h".
    for (const std::vector<wxString>& wrong : {std::vector<wxString>{"-h"}, std::vector<wxString>{"--help"},
                                               std::vector<wxString>{"-x"}, std::vector<wxString>{"-l"}}) {
        CommandLineValues values;
        // A marker value: if a failed parse wrote to the caller's values, even to reset them, it
        // would be lost.
        values.language = "kept";
        EXPECT_FALSE(Parse(wrong, values)) << wrong[0];
        EXPECT_EQ(values.language, "kept") << "nothing is stored";
    }
}

// A refused command line is told with the option as the user types it and what is missing or wrong,
// nothing of the program's insides; an empty reference is refused as a missing one (it had opened the file
// chooser and ended with status 0); a command line the parser takes, the help switch among them, is
// refused by nothing. An option where a value should be is that value missing ("-p -v" had taken "-v" for
// the reference).
TEST(CommandLineRefusal, TellsWhichOptionAndWhatIsMissingInTheUsersWords) {
    // An empty text means not refused. A leading dash alone doesn't make a value missing: "-3"
    // passes as a reference, while "-v", a known option, does not.
    const struct Case {
        std::vector<wxString> arguments;
        const char* told;
    } cases[] = {
        {{"-p"},
         "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n"},
        {{"--tarvosref"},
         "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n"},
        {{"-p", ""},
         "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n"},
        {{"--tarvosref="},
         "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n"},
        {{"-p", "-v"},
         "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n"},
        {{"--tarvosref", "--verbose"},
         "The option -p (--tarvosref) needs a value: the reference of a volume on the archive server.\n"},
        {{"-l", "--hlplang=fr"},
         "The option -l (--language) needs a value: an interface language's code, as en.\n"},
        {{"-v", "-l"}, "The option -l (--language) needs a value: an interface language's code, as en.\n"},
        {{"-hl"}, "The option -hl (--hlplang) needs a value: a help language's code, as en.\n"},
        {{"-cs"},
         "The option -cs (--cross-section-additional-output) needs a value: a list of items separated by "
         "commas, as sc.\n"},
        {{"-x"}, "Unknown option -x.\n"},
        {{"--colour"}, "Unknown option --colour.\n"},
        {{"-p", "volume-3"}, ""},
        {{"-p", "-3"}, ""},
        {{"-v", "/data/a.dcm"}, ""},
        {{"-h"}, ""},
    };
    for (const Case& c : cases) {
        // Copied because the case is const, and so that front() in the failure message still names
        // the option, not the program.
        std::vector<wxString> arguments = c.arguments;
        arguments.insert(arguments.begin(), "velo2-bellmoor");
        const wxString told = Velo::CommandLineRefusal(arguments);
        EXPECT_EQ(told, wxString::FromUTF8(c.told)) << c.arguments.front();
        EXPECT_EQ(told.Find("Velo::"), wxNOT_FOUND) << told;
    }
}
