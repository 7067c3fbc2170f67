/*
 * Finds and runs other programs and turns their answers into values for tests. RunTool is the
 * core: it starts a child on a pipe, reads until the pipe ends and then collects the exit code.
 * The functions after it build on it and report failure in their own ways: an empty string, -1, or
 * the status inside the result.
 */
#include "ExternalTool.h"

#include "ScopedTempDir.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "SpawnChild.h"

namespace OrvaneTest {

bool HaveTool(const std::string& name) {
    if (name.empty() || name.find('/') != std::string::npos)
        return false;
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    // An empty PATH entry means the current folder. The bound includes the size so that a trailing
    // colon counts too: "/bin:" yields "/bin", then ".".
    for (size_t start = 0; start <= folders.size();) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + name;
        struct stat info;
        // Folders usually carry the execute bit as well, so access alone would accept one of that
        // name.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

ToolResult RunTool(const std::vector<std::string>& arguments, ToolErrors errors) {
    ToolResult result;
    if (arguments.empty())
        return result;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return result;
    const pid_t child =
        SpawnChild(arguments, pipeEnds[1], errors == ToolErrors::Capture ? pipeEnds[1] : -1);
    // The parent's copy of the write end must be closed before reading: while it is open, read
    // would never report the end and the loop would hang.
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return result;
    }
    char chunk[4096];
    // The output is drained before waitpid, since a child that fills the pipe blocks until someone
    // reads.
    for (;;) {
        const ssize_t n = read(pipeEnds[0], chunk, sizeof chunk);
        if (n > 0)
            result.output.append(chunk, size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int raw = 0;
    while (waitpid(child, &raw, 0) < 0)
        if (errno != EINTR)
            return result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

std::string ToolOutput(const std::vector<std::string>& arguments) {
    ToolResult result = RunTool(arguments);
    return result.Succeeded() ? std::move(result.output) : std::string();
}

double PictureDifference(const std::string& first, const std::string& second) {
    const ToolResult result = RunTool({"compare", "-metric", "RMSE", first, second, "null:"}, ToolErrors::Capture);
    const std::size_t open = result.output.find('(');
    // compare exits with 0 for like pictures, 1 for differing ones and 2 for an error, so 1 is
    // still an answer. From "655.35 (0.01)" the number after the parenthesis is taken, 0.01.
    if (result.status < 0 || result.status > 1 || open == std::string::npos)
        return -1.0;
    return std::atof(result.output.c_str() + open + 1);
}

std::optional<ToolResult> XmlLint(const std::string& text, ToolErrors errors) {
    if (!HaveTool("xmllint"))
        return std::nullopt;
    ScopedTempDir folder;
    const std::string path = folder.File("document.xml");
    WriteFile(path, text);
    return RunTool({"xmllint", "--noout", path}, errors);
}

} // namespace OrvaneTest
