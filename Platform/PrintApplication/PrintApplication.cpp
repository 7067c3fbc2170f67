// Started as [program, "--Language=<name>", "--CommandFile=<path>"]. Appends its arguments to
// "<program>.runs" (each argument followed by a NUL byte, each run by the byte 1 and a NUL), waits until
// the process that started it has ended (at most ten seconds), then writes into "<program>.files" one
// line per template, image and overlay file of the command file: "1 <path>" when it exists, "0 <path>"
// when not. Exit code 0 when the command file was read, 2 otherwise.
#include <pugixml.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::string OwnPath() {
    char buffer[PATH_MAX] = {};
    const ssize_t size = ::readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
    return size > 0 ? std::string(buffer, static_cast<std::size_t>(size)) : std::string("print-application");
}

bool Exists(const std::string& path) {
    struct stat status {};
    return !path.empty() && ::stat(path.c_str(), &status) == 0;
}

} // namespace

int main(int argc, char** argv) {
    const pid_t parent = ::getppid();
    const std::string self = OwnPath();
    {
        std::ofstream runs(self + ".runs", std::ios::binary | std::ios::app);
        for (int i = 0; i < argc; ++i)
            runs << (i == 0 ? self : std::string(argv[i])) << '\0';
        runs << '\1' << '\0';
    }
    std::string commandFile;
    const std::string option = "--CommandFile=";
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind(option, 0) == 0)
            commandFile = std::string(argv[i]).substr(option.size());
    // The viewer does not wait for this program: it reads its files whenever it likes, here only after
    // the viewer has gone.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (::getppid() == parent && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    pugi::xml_document document;
    if (commandFile.empty() || !document.load_file(commandFile.c_str()))
        return 2;
    std::vector<std::string> files;
    const pugi::xml_node root = document.child("FilmComposerCommand");
    files.push_back(root.child("template").attribute("path").value());
    for (const pugi::xml_node shot : root.child("screenshots").children("screenshot")) {
        files.push_back(shot.attribute("dcmfile").value());
        const std::string overlay = shot.attribute("overlayfile").value();
        if (!overlay.empty())
            files.push_back(overlay);
    }
    const std::string listed = self + ".files";
    const std::string part = listed + ".part";
    {
        std::ofstream out(part);
        for (const std::string& file : files)
            out << (Exists(file) ? "1 " : "0 ") << file << "\n";
    }
    std::rename(part.c_str(), listed.c_str());
    return 0;
}
