// The disc-burning program the viewer's disc export drives (settings "Ombrel", "Target"), over the
// system's disc tools (xorriso). One command a run, the exit code above 0 only on success:
//   -QueryAvailable   answers a "ResponseBuzzy" document on standard output: "IsBuzzy" "false" when
//                     a writer holds a blank or appendable disc and no job of ours runs, the writer's
//                     device (or the disc image standing for it) in "DriverLetter"; exit code 1 once
//                     it answered.
//   -ShutDown         ends a running copy job of ours (its xorriso with it) and answers 1 once none
//                     runs.
//   -CopyFileCommand:"<file>"
//                     writes the items of the copy command file ("FileCopier" document) onto the disc
//                     in one further session, reporting its progress on standard output (xorriso's
//                     lines, and "Progress: <n>%" lines of its own); 1 once the disc is written. A
//                     command file that is malformed, names a destination outside the disc's root or
//                     a source that is no regular file or folder writes nothing.
//   -ListFolder:"<folder>"
//                     answers what a folder of the writable disc holds (its place on the disc as a
//                     destination of the command file writes it, "\Data\"): a "DiscFolder" document
//                     on standard output with an "Entry" of each name; 1 once it answered.
// Failures are told on standard error and end with 0.
#include "DiscBurner/BurnJob.h"
#include "DiscBurner/CopyCommand.h"
#include "DiscBurner/DiscDrive.h"
#include "DiscBurner/JobLock.h"

#include "Win32/FileReplace.h"

#include <pugixml.hpp>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

namespace {

using namespace Platform::DiscBurner;

constexpr int Succeeded = 1;
constexpr int Failed = 0;

// The largest copy command file read: a list of paths.
constexpr std::uint64_t LargestCommandFile = 16u << 20;

volatile std::sig_atomic_t g_Stop = 0;

void OnStop(int) {
    g_Stop = 1;
}

int Fail(const std::string& message) {
    std::cerr << "disc-burner: " << message << std::endl;
    return Failed;
}

std::string StatusReply(bool busy, const std::string& drive) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node reply = document.append_child("ResponseBuzzy");
    if (!drive.empty())
        reply.append_attribute("DriverLetter") = drive.c_str();
    reply.append_attribute("IsBuzzy") = busy ? "true" : "false";
    std::ostringstream text;
    document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    return text.str();
}

int QueryAvailable() {
    JobLock lock;
    Drive drive;
    std::string reason;
    const pid_t writer = lock.IsOpen() ? lock.Holder() : 0;
    bool busy = true;
    if (!lock.IsOpen())
        reason = "the lock file \"" + lock.GetPath() + "\" cannot be opened as the user's own";
    else if (writer != 0)
        reason = "a disc is being written (process " + std::to_string(writer) + ")";
    else
        busy = !FindWritableDrive(drive, reason);
    // Said so, for the viewer to tell: a job of ours at work, or why no disc can be written.
    if (busy)
        std::cerr << "disc-burner: " << (writer != 0 ? "busy: " : "no disc can be written: ") << reason
                  << std::endl;
    std::cout << StatusReply(busy, busy ? std::string() : drive.device) << std::flush;
    return Succeeded;
}

// Signals the job and the xorriso it runs: the job leads a process group of its own.
void SignalJob(pid_t job, int signal) {
    if (::getpgid(job) == job)
        ::kill(-job, signal);
    else
        ::kill(job, signal);
}

bool WaitForRelease(const JobLock& lock, std::chrono::seconds deadline) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (lock.Holder() != 0) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

int ShutDown() {
    JobLock lock;
    if (!lock.IsOpen())
        return Fail("the lock file \"" + lock.GetPath() + "\" cannot be opened as the user's own");
    const pid_t job = lock.Holder();
    if (job == 0) {
        std::cout << "No disc is being written." << std::endl;
        return Succeeded;
    }
    std::cout << "Ending the writing of the disc (process " << job << ")." << std::endl;
    SignalJob(job, SIGTERM);
    // A drive may take a while to leave a write; one that does not is ended the hard way.
    if (!WaitForRelease(lock, std::chrono::seconds(60))) {
        SignalJob(job, SIGKILL);
        if (!WaitForRelease(lock, std::chrono::seconds(10)))
            return Fail("the writing of the disc (process " + std::to_string(job) + ") does not end");
    }
    std::cout << "The writing of the disc has ended." << std::endl;
    return Succeeded;
}

// The command file's path, also in the double quotes that a command line of the viewer's kind puts
// around it.
std::string Unquoted(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

int CopyFileCommand(const std::string& file) {
    // A group of its own, so that a shut-down ends the xorriso it runs with it.
    ::setpgid(0, 0);
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(signal, &action, nullptr);

    if (file.empty())
        return Fail("-CopyFileCommand: names no command file");
    JobLock lock;
    if (!lock.IsOpen())
        return Fail("the lock file \"" + lock.GetPath() + "\" cannot be opened as the user's own");
    if (!lock.Take())
        return Fail("another disc is being written (process " + std::to_string(lock.Holder()) + ")");
    std::string text;
    if (!Platform::Win32::ReadFileContents(file, text, LargestCommandFile))
        return Fail("the copy command file \"" + file + "\" cannot be read");
    CopyCommand command;
    std::string error;
    if (!ReadCopyCommand(text, command, error) || !CheckSources(command, error))
        return Fail("the copy command file \"" + file + "\" is refused: " + error);
    Drive drive;
    if (!FindWritableDrive(drive, error))
        return Fail("no disc can be written: " + error);
    if (g_Stop)
        return Fail("stopped before the disc was written");
    std::cout << "Writing " << command.items.size() << " items onto " << drive.device << "." << std::endl;
    bool forwarded = false;
    const auto whileWaiting = [&forwarded] {
        // A stop that reached this process alone reaches xorriso too.
        if (g_Stop && !forwarded && ::getpgrp() == ::getpid()) {
            forwarded = true;
            ::kill(0, SIGTERM);
        }
    };
    int shown = -1;
    const auto progress = [&shown](const std::string& line) {
        std::cout << line << '\n';
        const int percent = ReadProgress(line);
        if (percent > shown) {
            shown = percent;
            std::cout << "Progress: " << percent << "%\n";
        }
        std::cout << std::flush;
    };
    if (!WriteDisc(command, drive, whileWaiting, progress, error))
        return Fail("the disc was not written: " + error);
    // xorriso tells its progress only now and then: a small session is written before it says any.
    if (shown < 100)
        std::cout << "Progress: 100%\n";
    std::cout << "The disc is written." << std::endl;
    return Succeeded;
}

int ListFolder(const std::string& written) {
    std::string folder, error;
    if (!DiscPath(written, true, folder, error))
        return Fail("-ListFolder: " + error);
    Drive drive;
    if (!FindWritableDrive(drive, error))
        return Fail("no disc can be written: " + error);
    std::vector<std::string> names;
    if (!ListDiscFolder(drive, folder, names, error))
        return Fail(error);
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node listing = document.append_child("DiscFolder");
    listing.append_attribute("Path") = written.c_str();
    for (const std::string& name : names)
        listing.append_child("Entry").append_attribute("Name") = name.c_str();
    document.save(std::cout, "  ", pugi::format_default, pugi::encoding_utf8);
    std::cout << std::flush;
    return Succeeded;
}

void Usage() {
    std::cerr << "usage: disc-burner -QueryAvailable | -ShutDown | -CopyFileCommand:\"<command file>\" | "
                 "-ListFolder:\"<folder on the disc>\""
              << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        Usage();
        return Failed;
    }
    const std::string argument = argv[1];
    const std::string copy = "-CopyFileCommand:";
    if (argument == "-QueryAvailable")
        return QueryAvailable();
    if (argument == "-ShutDown")
        return ShutDown();
    if (argument.compare(0, copy.size(), copy) == 0)
        return CopyFileCommand(Unquoted(argument.substr(copy.size())));
    const std::string list = "-ListFolder:";
    if (argument.compare(0, list.size(), list) == 0)
        return ListFolder(Unquoted(argument.substr(list.size())));
    Usage();
    return Failed;
}
