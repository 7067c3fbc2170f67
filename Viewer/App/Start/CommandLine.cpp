#include "App/Start/CommandLine.h"

#include "Core/Images/InputFileCheck.h"
#include "Core/Parameters/VeloParamAdvance.h"

#include <wx/cmdline.h>
#include <wx/intl.h>
#include <wx/msgout.h>
#include <wx/tokenzr.h>

#include <memory>
#include <utility>

namespace Velo {

bool IsCrossSectionOutputRequested(const wxString& stored, bool optionGiven, const wxString& optionValue) {
    wxString list = stored;
    if (optionGiven)
        list += "," + optionValue;
    const wxArrayString pieces = wxSplit(list, ',', '\0');
    for (const wxString& piece : pieces)
        if (piece.CmpNoCase("sc") == 0)
            return true;
    return false;
}

namespace {

const wxCmdLineEntryDesc* Description() {
    static const wxCmdLineEntryDesc description[] = {
        {wxCMD_LINE_SWITCH, "h", "help", "Show this help message", wxCMD_LINE_VAL_NONE,
         wxCMD_LINE_OPTION_HELP},
        {wxCMD_LINE_OPTION, "l", "language", "User interface language", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_OPTION, "p", "tarvosref", "Tarvos volume reference", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_OPTION, "hl", "hlplang", "Help language", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_SWITCH, "v", "verbose", "Activate log generation.", wxCMD_LINE_VAL_NONE, 0},
        {wxCMD_LINE_OPTION, "cs", "cross-section-additional-output",
         "Activate secondary capture cross-section output.", wxCMD_LINE_VAL_STRING, 0},
        {wxCMD_LINE_PARAM, nullptr, nullptr, "input file", wxCMD_LINE_VAL_STRING,
         wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
        wxCMD_LINE_DESC_END};
    return description;
}

// A parser over copies of the arguments, which it points into: kept alive with it.
struct Parser {
    explicit Parser(const std::vector<wxString>& arguments) : copies(arguments) {
        for (wxString& argument : copies)
            argv.push_back(const_cast<wxChar*>(argument.wx_str()));
        argv.push_back(nullptr);
        parser = std::make_unique<wxCmdLineParser>(static_cast<int>(copies.size()), argv.data());
        parser->SetDesc(Description());
    }
    std::vector<wxString> copies;
    std::vector<wxChar*> argv;
    std::unique_ptr<wxCmdLineParser> parser;
};

// Takes whatever the toolkit's parser prints while it lives (kept in `printed`): the toolkit's own output
// is not set up yet.
class SilentOutput : public wxMessageOutput {
public:
    SilentOutput() : m_Previous(wxMessageOutput::Set(this)) {}
    ~SilentOutput() override { wxMessageOutput::Set(m_Previous); }
    SilentOutput(const SilentOutput&) = delete;
    SilentOutput& operator=(const SilentOutput&) = delete;
    void Output(const wxString& text) override { printed += text; }

    wxString printed;

private:
    wxMessageOutput* m_Previous;
};

// The options that take a value: their two names and what the value is, in the usage's words.
struct ValueOption {
    const char* shortName;
    const char* longName;
    const char* value;
};

constexpr ValueOption ValueOptions[] = {
    {"l", "language", "an interface language's code, as en"},
    {"p", "tarvosref", "the reference of a volume on the archive server"},
    {"hl", "hlplang", "a help language's code, as en"},
    {"cs", "cross-section-additional-output", "a list of items separated by commas, as sc"},
};

// The text between the first pair of quotes of the line.
wxString Quoted(const wxString& line) {
    const size_t open = line.find('\'');
    const size_t close = open == wxString::npos ? wxString::npos : line.find('\'', open + 1);
    return close == wxString::npos ? wxString() : line.Mid(open + 1, close - open - 1);
}

// Whether the text names one of the options ("-v", "--verbose", "--language=fr", "-l:fr"): given where a
// value should be, it is the option the user typed next, not the value.
bool NamesAnOption(const wxString& text) {
    if (!text.StartsWith("-"))
        return false;
    for (const wxCmdLineEntryDesc* entry = Description(); entry->kind != wxCMD_LINE_NONE; ++entry) {
        for (const auto& [dashes, name] :
             {std::make_pair("-", entry->shortName), std::make_pair("--", entry->longName)}) {
            if (name == nullptr)
                continue;
            const wxString option = wxString(dashes) + name;
            if (text == option || text.StartsWith(option + "=") || text.StartsWith(option + ":"))
                return true;
        }
    }
    return false;
}

wxString NeedsAValue(const ValueOption& option) {
    return wxString::Format("The option -%s (--%s) needs a value: %s.", option.shortName, option.longName,
                            option.value);
}

// One of the parser's error lines said with the options as the user types them: a missing value names
// both forms of the option and what its value is, an unknown option its dashes.
wxString InUsersWords(const wxString& line) {
    const wxString name = Quoted(line);
    if (line.StartsWith("Option '") && line.EndsWith("requires a value.")) {
        for (const ValueOption& option : ValueOptions)
            if (name == option.shortName || name == option.longName)
                return NeedsAValue(option);
    }
    if (line.StartsWith("Unknown long option '"))
        return wxString::Format("Unknown option --%s.", name);
    if (line.StartsWith("Unknown option '"))
        return wxString::Format("Unknown option -%s.", name);
    return line;
}

} // namespace

wxString CommandLineRefusal(const std::vector<wxString>& arguments) {
    SilentOutput captured;
    Parser parsing(arguments);
    const int parsed = parsing.parser->Parse(false);
    if (parsed < 0)
        return wxString();
    if (parsed == 0) {
        // An empty reference ("-p ''", "--tarvosref=") names no volume, as a missing one: the file chooser
        // it would open instead is not what was asked for. An option where a value should be ("-p -v")
        // is the value missing too, not a value.
        for (const ValueOption& option : ValueOptions) {
            wxString value;
            if (!parsing.parser->Found(option.shortName, &value))
                continue;
            if ((value.empty() && wxString(option.shortName) == "p") || NamesAnOption(value))
                return NeedsAValue(option) + "\n";
        }
        return wxString();
    }
    wxString refusal;
    for (const wxString& line : wxSplit(captured.printed, '\n', '\0'))
        if (!line.empty())
            refusal += InUsersWords(line) + "\n";
    // A refusal the parser gave no words for is still one.
    return refusal.empty() ? wxString("The command line is not valid.\n") : refusal;
}

wxString InputFileRefusal(const std::vector<wxString>& arguments) {
    const SilentOutput silent;
    Parser parsing(arguments);
    wxCmdLineParser& parser = *parsing.parser;
    if (parser.Parse(false) != 0 || parser.Found("p") || parser.GetParamCount() == 0)
        return wxString();
    const wxString input = parser.GetParam(0);
    const wxString why = VeloCore::WhyNoVolumeFile(std::string(input.utf8_str()));
    if (why.empty())
        return wxString();
    // The words of the box that tells it in the window.
    return wxGetTranslation("Invalid input data, aborting.") + "\n" + input + "\n" + why + "\n";
}

bool IsHelpRequested(const std::vector<wxString>& arguments) {
    // Asked before the toolkit starts: a wrong command line is told by the start-up's own parse, with the
    // usage; the parser would print its error here, before there is any output to print it to.
    const SilentOutput silent;
    Parser parsing(arguments);
    return parsing.parser->Parse(false) == -1;
}

wxString CommandLineUsage(const std::vector<wxString>& arguments) {
    Parser parsing(arguments);
    return parsing.parser->GetUsageString();
}

bool ParseCommandLine(const std::vector<wxString>& arguments, CommandLineValues& values, bool showUsage) {
    Parser parsing(arguments);
    wxCmdLineParser& parser = *parsing.parser;
    if (parser.Parse(showUsage) != 0)
        return false;
    CommandLineValues found;
    parser.Found("l", &found.language);
    parser.Found("hl", &found.helpLanguage);
    parser.Found("p", &found.archiveReference);
    if (parser.GetParamCount() > 0)
        found.inputFile = parser.GetParam(0);
    found.verbose = parser.Found("v");
    VeloParamAdvance advance;
    advance.Load(wxString());
    wxString crossSection;
    const bool optionGiven = parser.Found("cs", &crossSection);
    found.crossSectionOutput =
        IsCrossSectionOutputRequested(advance.m_CrossSectionAdditionalOutput, optionGiven, crossSection);
    values = found;
    return true;
}

} // namespace Velo
