// The printer enumeration over the print system's destinations: the names `lpstat -e` lists, the
// buffer asked for first, only level 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ExternalTool.h"
#include "PrintScheduler/FakePrintScheduler.h"
#include "Win32/CodePage.h"
#include "Win32/Printers.h"

using namespace Platform::Win32;

namespace {

// The printers the enumeration gives, asked on a thread of their own (the print system's client keeps
// the scheduler it talks to per thread, read once from CUPS_SERVER).
std::vector<std::string> EnumeratedNames() {
    std::vector<std::string> names;
    // The thread is joined before the function returns, so it can fill the local list by
    // reference.
    std::thread([&names] {
        uint32_t needed = 0, returned = 0;
        // With no buffer this call only reports the size needed. Its result is not looked at,
        // since it is false whenever there are printers.
        EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, nullptr, 0, &needed, &returned);
        std::vector<unsigned char> buffer(needed);
        // Leaves the thread's function only; the caller then gets an empty list.
        if (!EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, buffer.data(), needed, &needed, &returned))
            return;
        // The records stand at the start of the buffer and point to their names, which are
        // converted while the buffer still lives.
        const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
        for (uint32_t i = 0; i < returned; ++i) {
            std::string name;
            WideToMultiByte(CodePageUtf8, printers[i].pPrinterName, name);
            names.push_back(name);
        }
    }).join();
    return names;
}

std::vector<std::string> ListedDestinations() {
    std::vector<std::string> names;
    std::istringstream lines(OrvaneTest::ToolOutput({"lpstat", "-e"}));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            names.push_back(line);
    return names;
}

} // namespace

TEST(Printers, TheEnumeratedPrintersAreTheDestinationsLpstatLists) {
    if (!OrvaneTest::HaveTool("lpstat"))
        GTEST_SKIP() << "lpstat is not installed: the destination list is not compared";
    const std::vector<std::string> listed = ListedDestinations();
    // Starts at 7 so that the zero expected below proves the call has set it.
    uint32_t needed = 0, returned = 7;
    const bool enough = EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, nullptr, 0, &needed, &returned);
    EXPECT_EQ(returned, 0u);
    if (listed.empty()) {
        EXPECT_TRUE(enough) << "no printers need no buffer";
        EXPECT_EQ(needed, 0u);
    } else {
        EXPECT_FALSE(enough);
        EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
        // Strictly more than the records alone, because the names' text needs room too.
        EXPECT_GT(needed, listed.size() * sizeof(PRINTER_INFO_2W));
        // One byte too few must be refused just like no buffer at all. The call also writes to
        // needed, which the full read below relies on.
        std::vector<unsigned char> small(needed - 1);
        EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, small.data(), needed - 1, &needed, &returned));
    }
    std::vector<unsigned char> buffer(needed);
    // With no printers this passes an empty buffer, and that has to succeed as well.
    ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, buffer.data(), needed, &needed, &returned));
    std::vector<std::string> names;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    for (uint32_t i = 0; i < returned; ++i) {
        std::string name;
        ASSERT_TRUE(WideToMultiByte(CodePageUtf8, printers[i].pPrinterName, name));
        names.push_back(name);
    }
    // The order is compared too, not just the set of names.
    EXPECT_EQ(names, listed);
}

TEST(Printers, OnlyLevelTwoIsKnown) {
    uint32_t needed = 0, returned = 0;
    // Large enough that the level, not the size, must be what is refused.
    std::vector<unsigned char> buffer(4096);
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 1, buffer.data(), 4096, &needed, &returned));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_LEVEL);
    EXPECT_EQ(returned, 0u);
}

TEST(Printers, APrintSchedulersPrintersAreEnumeratedAsLpstatListsThem) {
    if (!OrvaneTest::HaveTool("lpstat"))
        GTEST_SKIP() << "lpstat is not installed: the destination list is not compared";
    Platform::PrintScheduler::FakePrintScheduler scheduler({"Office", "Ward-2", "R\xC3\xB6ntgen"});
    ASSERT_TRUE(scheduler.IsRunning());
    // Set before both lists are taken: lpstat inherits it as a child process, and the enumeration
    // reads it on its new thread.
    setenv("CUPS_SERVER", scheduler.Address().c_str(), 1);
    const std::vector<std::string> listed = ListedDestinations();
    const std::vector<std::string> enumerated = EnumeratedNames();
    unsetenv("CUPS_SERVER");
    // The names come back sorted, not in the order given to the scheduler: the one given last
    // stands before Ward-2.
    EXPECT_EQ(listed, std::vector<std::string>({"Office", "R\xC3\xB6ntgen", "Ward-2"}));
    EXPECT_EQ(enumerated, listed);
}
