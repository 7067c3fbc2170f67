// Every page's values, applied, read back by a process of their own: the test program run again on
// the same stores, printing each section as it loads it.
#include "SettingsTestSupport.h"

#include "Tools/Settings/VeloSettingsPageColours.h"
#include "Tools/Settings/VeloSettingsPageExport.h"
#include "Tools/Settings/VeloSettingsPageKitImplant.h"
#include "Tools/Settings/VeloSettingsPageSlidingDirection.h"
#include "Tools/Settings/VeloSettingsPageUnits.h"
#include "Tools/Settings/VeloSettingsPageViewOrientation.h"

#include "Core/Parameters/VeloParamColors.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamSlidingDirection.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Vocabulary/ViewIdentifiers.h"

#include "Controls/ColourPicker.h"

#include "SpawnChild.h"

#include <wx/clrpicker.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

using namespace SettingsTest;

namespace {

// Changes one or more values on each of six settings pages, applies them, and starts the same
// executable again so that the values are loaded by a process holding nothing of this one's
// memory. The child prints its loaded sections between << and >> into a file, and the parent cuts
// that text out and compares it with the sections its pages hold. Both sides build the text with
// Sections in the same order, so a difference means that a value changed or was lost on its way
// through the stores. The environment variable named below keeps the printing test idle in an
// ordinary run.
const char* const ReadBackSwitch = "ORVANE_SETTINGS_READ_BACK";

// The sections in one text, in the pages' order.
std::string Sections(const std::vector<const VeloParameter*>& sections) {
    // The dashes mark where one section ends, so text that slips from one section into the next
    // cannot compare equal.
    std::string text;
    for (const VeloParameter* section : sections)
        text += std::string(section->ToString().utf8_str()) + "--\n";
    return text;
}

// The other process's part: run only by the test below.
TEST(SettingsReadBack, PrintsTheStoredSections) {
    if (std::getenv(ReadBackSwitch) == nullptr)
        GTEST_SKIP() << "run by the read-back test in a process of its own";
    // No fixture is used here: it would set up an installation of its own, and the values must
    // come from the stores the parent filled.
    VeloParamSlidingDirection sliding;
    VeloParamViewOrientation orientation;
    VeloParamExport exported;
    VeloParamKitImplant kit;
    VeloParamColors colours;
    VeloParamUnits units;
    for (VeloParameter* section :
         std::vector<VeloParameter*>{&sliding, &orientation, &exported, &kit, &colours, &units})
        section->Load(wxEmptyString);
    // The markers set the sections apart from the test framework's own lines on the same stream.
    std::cout << "<<" << Sections({&sliding, &orientation, &exported, &kit, &colours, &units}) << ">>"
              << std::endl;
}

using ReadBackTest = SettingsFixture;

TEST_F(ReadBackTest, EveryAppliedPageReadsBackInAFreshProcessAsItShowed) {
    auto* sliding = MakePage<VeloSettingsPageSlidingDirection>(12);
    auto* orientation = MakePage<VeloSettingsPageViewOrientation>(10);
    auto* exported = MakePage<VeloSettingsPageExport>(7);
    auto* kit = MakePage<VeloSettingsPageKitImplant>(8);
    auto* colours = MakePage<VeloSettingsPageColours>(1);
    auto* units = MakePage<VeloSettingsPageUnits>(2);
    // MakePage gives null when a kind number creates a page of another class, so this also checks
    // the six numbers.
    ASSERT_TRUE(sliding && orientation && exported && kit && colours && units);
    Choose(sliding->GetRow(VeloViewType::Sagittal).second);
    Choose(orientation->GetButton(VeloSettingsPageViewOrientation::HeadToFeet));
    Tick(exported->GetSameFolderBox(), true);
    Choose(exported->GetFormatRadio(1));
    // Typed with a decimal comma; the last check looks for 17.5 in the section's text.
    kit->GetLengthText()->SetValue("17,5");
    Tick(kit->GetPartBox(2), false);
    // The colour travels in the event itself; the picker is not set to it first.
    wxColourPickerEvent chosen(colours->GetViewPicker(VeloViewType::Coronal), 0, wxColour(12, 34, 56));
    colours->GetViewPicker(VeloViewType::Coronal)->GetEventHandler()->ProcessEvent(chosen);
    Choose(units->GetInchRadio());
    for (VeloSettingsPage* page :
         std::vector<VeloSettingsPage*>{sliding, orientation, exported, kit, colours, units})
        EXPECT_TRUE(page->Apply(wxEmptyString)) << page->GetName();
    const std::string shown =
        Sections({&sliding->GetSection(), &orientation->GetSection(), &exported->GetSection(),
                  &kit->GetSection(), &colours->GetSection(), &units->GetSection()});

    const std::string output = File("read-back.txt");
    const int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ::setenv(ReadBackSwitch, "1", 1);
    // The link names the running program wherever it was started from, and the filter leaves only
    // the printing test to run.
    const pid_t child = OrvaneTest::SpawnChild(
        {std::filesystem::read_symlink("/proc/self/exe").string(), "--gtest_filter=SettingsReadBack.*"}, fd,
        -1);
    ::unsetenv(ReadBackSwitch);
    ::close(fd);
    ASSERT_GT(child, 0);
    int status = 0;
    // The file is read only after the child has ended, when its output is complete.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << OrvaneTest::ReadFile(output);
    const std::string text = OrvaneTest::ReadFile(output);
    const auto begin = text.find("<<");
    const auto end = text.find(">>", begin);
    // A child that skipped its test also exits with 0; the missing markers fail here instead.
    ASSERT_NE(begin, std::string::npos) << text;
    ASSERT_NE(end, std::string::npos) << text;
    // Both markers are left out: for "<<ab>>" begin is 0 and end is 4, so two characters are taken
    // from position 2.
    EXPECT_EQ(text.substr(begin + 2, end - begin - 2), shown);
    EXPECT_NE(shown.find("17.5"), std::string::npos) << shown;
}

} // namespace
