#pragma once

#include <string>
#include <vector>

namespace OrvaneTest {

// A small program standing in for an outside one (a burner, an opener, a print application): a shell
// script in a folder of its own that records the arguments of every run, prints a fixed answer and
// ends with a fixed exit code. Arguments are recorded byte for byte, blanks, quotes and line breaks
// included.
class FakeProgram {
public:
    // Makes <folder>/<name>, executable.
    FakeProgram(const std::string& folder, const std::string& name, int exitCode = 0,
                const std::string& answer = std::string());

    const std::string& Path() const { return m_Path; }
    // The arguments of each run so far, oldest run first.
    std::vector<std::vector<std::string>> Runs() const;
    // Changes what the next runs print (on their standard output, and on their standard error) and how
    // they end.
    void SetAnswer(const std::string& answer, int exitCode, const std::string& errors = std::string());
    // The runs whose first argument begins with the prefix (no single quote in it) print their own
    // answer (and errors) and end with their own code from now on, as a program of several commands does.
    void SetAnswerFor(const std::string& prefix, const std::string& answer, int exitCode,
                      const std::string& errors = std::string());

private:
    struct Command {
        std::string prefix;
        std::string answer;
        int exitCode = 0;
    };
    void WriteScript(int exitCode);

    std::string m_Path;
    std::string m_Log;
    std::string m_Answer;
    std::string m_Errors;
    std::vector<Command> m_Commands;
    int m_ExitCode = 0;
};

} // namespace OrvaneTest
