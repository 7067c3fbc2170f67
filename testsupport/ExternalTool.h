#pragma once

#include <optional>
#include <string>
#include <vector>

namespace OrvaneTest {

// Whether an independent checking program is installed: an executable file of that name in a folder
// of PATH, found without a shell.
bool HaveTool(const std::string& name);

// What a checking program answered: its exit code (-1 when it could not run or was killed) and what
// it wrote.
struct ToolResult {
    int status = -1;
    std::string output;
    bool Succeeded() const { return status == 0; }
};

// Where the program's standard error goes: to the test's own (where a failing check is easy to
// read), or into `output` after standard output's text, for checks that look for its messages.
enum class ToolErrors { Inherit, Capture };

// Runs a program with its arguments, arguments[0] being the program, searched on PATH. Never a shell
// string: file names of the test reach the program as they are. Standard input is /dev/null.
ToolResult RunTool(const std::vector<std::string>& arguments, ToolErrors errors = ToolErrors::Inherit);

// The program's standard output, or "" when it fails.
std::string ToolOutput(const std::vector<std::string>& arguments);

// xmllint's well-formedness check (--noout) of a document text, written to a file of its own; none
// when xmllint is not installed, for the caller to skip the check with a message.
std::optional<ToolResult> XmlLint(const std::string& text, ToolErrors errors = ToolErrors::Inherit);

// ImageMagick's root mean square difference of two pictures (compare -metric RMSE), normalised to 0..1;
// -1 when it could not judge them (a picture missing, sizes that differ, no compare).
double PictureDifference(const std::string& first, const std::string& second);

} // namespace OrvaneTest
