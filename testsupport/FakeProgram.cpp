/*
 * Makes a shell script that acts as a program: it logs its arguments, prints a prepared answer and
 * exits with a chosen code. Its data lies in files beside it, named after it. The setters write
 * the answer files first and then have WriteScript make the whole script anew from m_Commands and
 * the exit code. Runs parses the log back into one argument list per run.
 */
#include "FakeProgram.h"

#include "ScopedTempDir.h"

#include <sys/stat.h>
#include <unistd.h>

namespace OrvaneTest {

FakeProgram::FakeProgram(const std::string& folder, const std::string& name, int exitCode,
                         const std::string& answer)
    : m_Path(folder + "/" + name), m_Log(folder + "/" + name + ".runs"),
      m_Answer(folder + "/" + name + ".answer"), m_Errors(folder + "/" + name + ".errors") {
    WriteFile(m_Answer, answer);
    WriteScript(exitCode);
}

// Paths and prefixes stand between single quotes in the script, so they must contain none. Logging
// comes first, so a run is recorded whichever answer it gets.
void FakeProgram::WriteScript(int exitCode) {
    m_ExitCode = exitCode;
    // Each argument ends with a NUL byte, each run with the byte 1 and a NUL.
    std::string script = "#!/bin/sh\n"
                         "for a in \"$@\"; do printf '%s\\000' \"$a\"; done >> '" +
                         m_Log +
                         "'\n"
                         "printf '\\001\\000' >> '" +
                         m_Log + "'\n";
    // The runs whose first argument begins so answer their own.
    if (!m_Commands.empty()) {
        // Each branch exits, so a matching run never reaches the general answer below. The first
        // match wins: with "a" set before "ab", a run with "abc" gets the answer for "a".
        script += "case \"$1\" in\n";
        for (const Command& command : m_Commands)
            script += "'" + command.prefix + "'*) /bin/cat '" + command.answer + "'; [ ! -f '" + command.answer +
                      ".errors' ] || /bin/cat '" + command.answer + ".errors' >&2; exit " +
                      std::to_string(command.exitCode) + " ;;\n";
        script += "esac\n";
    }
    script += "/bin/cat '" + m_Answer +
              "'\n"
              "[ ! -f '" +
              m_Errors + "' ] || /bin/cat '" + m_Errors +
              "' >&2\n"
              "exit " +
              std::to_string(exitCode) + "\n";
    WriteFile(m_Path, script);
    ::chmod(m_Path.c_str(), 0755);
}

void FakeProgram::SetAnswerFor(const std::string& prefix, const std::string& answer, int exitCode,
                               const std::string& errors) {
    std::size_t index = 0;
    // A prefix already known keeps its place and answer file. A new one gets its index as suffix:
    // the second prefix of "tool" uses "tool.answer.1".
    while (index < m_Commands.size() && m_Commands[index].prefix != prefix)
        ++index;
    if (index == m_Commands.size())
        m_Commands.push_back({prefix, m_Answer + "." + std::to_string(index), exitCode});
    m_Commands[index].exitCode = exitCode;
    WriteFile(m_Commands[index].answer, answer);
    if (!errors.empty())
        WriteFile(m_Commands[index].answer + ".errors", errors);
    else
        ::unlink((m_Commands[index].answer + ".errors").c_str());
    // Passing the stored code again leaves the general answer's exit code as it was.
    WriteScript(m_ExitCode);
}

void FakeProgram::SetAnswer(const std::string& answer, int exitCode, const std::string& errors) {
    WriteFile(m_Answer, answer);
    // Made only for a program that writes on its standard error, so that the others' folders stay as
    // they were.
    if (!errors.empty())
        WriteFile(m_Errors, errors);
    else
        ::unlink(m_Errors.c_str());
    WriteScript(exitCode);
}

std::vector<std::vector<std::string>> FakeProgram::Runs() const {
    std::vector<std::vector<std::string>> runs;
    if (!FileExists(m_Log))
        return runs;
    const std::string bytes = ReadFile(m_Log);
    std::vector<std::string> current;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find('\0', start);
        if (end == std::string::npos)
            break;
        const std::string field = bytes.substr(start, end - start);
        start = end + 1;
        // The arguments "-v" and "" are logged as "-v", NUL, NUL, then byte 1 and NUL, which gives
        // one run of two fields, the second empty. A run without arguments gives an empty list. No
        // argument may be the single byte 1, as it would end the run. Fields with no end mark yet
        // are left out.
        if (field == "\x01") {
            runs.push_back(current);
            current.clear();
        } else {
            current.push_back(field);
        }
    }
    return runs;
}

} // namespace OrvaneTest
