#pragma once

#include <wx/string.h>

#include <vector>

namespace Velo {

// What the viewer's command line gives: the interface and help languages ("-l", "-hl"), a volume
// reference on the archive server ("-p"), the input file (the first parameter; later ones are
// ignored), the logging switch ("-v") and the secondary-capture cross-section output ("-cs").
struct CommandLineValues {
    wxString language;
    wxString helpLanguage;
    wxString archiveReference;
    wxString inputFile;
    bool verbose = false;
    bool crossSectionOutput = false;
};

// Reads the arguments (the program's name first) with the toolkit's parser: false, storing nothing,
// for a command line the parser refuses or the help switch (the parser shows its error and usage texts
// when `showUsage` is set). The cross-section output is on when the stored "Cross Section Additional
// Output" of the advanced settings, followed by "," and the "-cs" value when given, has a piece "sc"
// in any case.
bool ParseCommandLine(const std::vector<wxString>& arguments, CommandLineValues& values,
                      bool showUsage = true);

// Whether the arguments ask for the help switch ("-h", "--help") and its usage text (the options, one a
// line): the program prints it on its standard output before the toolkit starts and ends with status 0,
// a display or none.
bool IsHelpRequested(const std::vector<wxString>& arguments);
wxString CommandLineUsage(const std::vector<wxString>& arguments);

// What is wrong with a command line the parser refuses, in the words of the options as the user types
// them ("The option -p (--tarvosref) needs a value: the reference of a volume on the archive server."),
// one sentence a line; an empty reference ("-p ''", "--tarvosref=") is refused as a missing one; empty for
// a command line the parser takes (the help switch among them). The
// program prints it, then the usage, on its standard error before the toolkit starts and ends with
// status 1, a display or none.
wxString CommandLineRefusal(const std::vector<wxString>& arguments);

// What keeps the file the command line names (no archive reference given) from opening as a volume, told
// as the window's box tells it: "Invalid input data, aborting.", the file and why, a line each; empty when
// the command line names no file, or one that may open. The program prints it on its standard error and
// ends with status 1 when there is no display to show the box on, before the toolkit fails for want of
// one.
wxString InputFileRefusal(const std::vector<wxString>& arguments);

// Whether the stored list, with the option's value appended when the option was given, holds the piece
// "sc" (any case; pieces are split at every "," and not trimmed).
bool IsCrossSectionOutputRequested(const wxString& stored, bool optionGiven, const wxString& optionValue);

} // namespace Velo
