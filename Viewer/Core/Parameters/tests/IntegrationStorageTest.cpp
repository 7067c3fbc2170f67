/*
 * Checks how the view integration section writes its type, thickness and mode to the store, how it
 * reads odd or missing values, and what Save reports when the file can't be written. The store
 * tests use Put and Stored to reach the raw keys. The last one goes to the ini file itself and
 * calls Reopen after each change made behind the stores' back.
 */
#include "ConfigTestSupport.h"

#include "Core/Parameters/VeloParamViewIntegration.h"

#include "Settings/Settings.h"
#include "Win32/TemporaryFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using VeloTest::FreshStores;

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

class IntegrationStorage : public FreshStores {};

TEST_F(IntegrationStorage, AFirstSaveWritesTheThreeKeysAndAnUnchangedOneNothing) {
    // The stored copy of an empty group reads as view type 0, thickness -1 and mode 2: even the
    // defaults differ from it.
    VeloParamViewIntegration defaults;
    EXPECT_TRUE(defaults.Save(wxString()));
    EXPECT_EQ(Stored(true, "Tessaly/Integration/Type"), "UnDef");
    EXPECT_EQ(Stored(true, "Tessaly/Integration/Thickness"), "1");
    EXPECT_EQ(Stored(true, "Tessaly/Integration/Mode"), "AVG");
    EXPECT_FALSE(defaults.Save(wxString()));

    VeloParamViewIntegration coronal(0x200002, 5, 1);
    // The argument is appended to the group's path, so this copy lies under
    // Tessaly/Integration/Memento and leaves the three keys saved above alone.
    EXPECT_TRUE(coronal.Save(W("/Memento")));
    EXPECT_EQ(Stored(true, "Tessaly/Integration/Memento/Type"), "Coronal");
    EXPECT_EQ(Stored(true, "Tessaly/Integration/Memento/Mode"), "MIP");
    EXPECT_FALSE(coronal.Save(W("/Memento")));
    EXPECT_FALSE(IsStored(false, "Tessaly/Integration/Type"));

    VeloParamViewIntegration loaded;
    EXPECT_TRUE(loaded.Load(W("/Memento")));
    EXPECT_EQ(loaded, coronal);
}

TEST_F(IntegrationStorage, LoadTakesWhatItReadsAndTellsWhetherAllWasThere) {
    // The result tells whether all three keys were present, not whether they made sense: "axial"
    // and "avg" are unknown, give 0 and 2, and still count as complete. Thickness loses its
    // fraction towards zero (2.9 is 2, -0.5 is 0), accepts a comma, and stops at 2147483647 for
    // 1e12. Missing keys give 0, -1 and 2.
    const struct {
        const char* type;
        const char* thickness;
        const char* mode;
        bool complete;
        int viewType;
        int loadedThickness;
        int loadedMode;
    } cases[] = {
        {"Axial", "2.9", "MIP", true, 0x200001, 2, 1},
        {"Sagittal", "-0.5", "AVG", true, 0x200004, 0, 0},
        {"Sagittal", "3,7", "AVG", true, 0x200004, 3, 0},
        {"axial", "1e12", "avg", true, 0, 2147483647, 2},
        {nullptr, "4", "MIP", false, 0, 4, 1},
        {"Axial", nullptr, "MIP", false, 0x200001, -1, 1},
        {"Axial", "4", nullptr, false, 0x200001, 4, 2},
    };
    for (const auto& c : cases) {
        ClearStores();
        if (c.type != nullptr) {
            Put(true, "Tessaly/Integration/Type", c.type);
        }
        if (c.thickness != nullptr) {
            Put(true, "Tessaly/Integration/Thickness", c.thickness);
        }
        if (c.mode != nullptr) {
            Put(true, "Tessaly/Integration/Mode", c.mode);
        }
        // The starting values differ from the expected ones wherever a key is missing, so a member
        // that Load leaves untouched is noticed.
        VeloParamViewIntegration section(0x200008, 9, 1);
        EXPECT_EQ(section.Load(wxString()), c.complete) << c.thickness;
        EXPECT_EQ(section.m_ViewType, c.viewType) << c.thickness;
        EXPECT_EQ(section.m_Thickness, c.loadedThickness) << c.thickness;
        EXPECT_EQ(section.m_Mode, c.loadedMode) << c.thickness;
    }
}

TEST_F(IntegrationStorage, ASaveThatCannotReachTheUsersFileIsNotReportedAsDone) {
    const std::string local = ProgramFolder() + "/LocalConfig.ini";
    {
        // The block closes this Settings object before the stores are reopened on the same file.
        Vantel::Settings ini(local, Vantel::Settings::IniFormat);
        ini.SetValue("Tessaly/Integration/Thickness", std::string("2"));
        ASSERT_TRUE(ini.Sync());
    }
    Reopen();
    // Each write is allowed one byte less than it needs, so it falls short. The test for 0 keeps
    // the unsigned size from wrapping round. The earlier function is put back below, since this
    // setting would outlast the test.
    const auto previous = Platform::Win32::TemporaryFile::SetWriteCapacity(
        [](const std::string&, size_t size) { return size > 0 ? size - 1 : 0; });
    EXPECT_FALSE(VeloParamViewIntegration(0x200001, 3, 0).Save(wxString()));
    Platform::Win32::TemporaryFile::SetWriteCapacity(previous);
    // A separate Settings object reads the file: the failed save must have left the old thickness
    // of 2 in place.
    EXPECT_EQ(Vantel::Settings(local, Vantel::Settings::IniFormat)
                  .Value("Tessaly/Integration/Thickness", std::string()),
              "2");

    // The second way to fail is a file that is read-only from the start, hence the new Reopen.
    ASSERT_EQ(::chmod(local.c_str(), 0444), 0);
    Reopen();
    EXPECT_FALSE(VeloParamViewIntegration(0x200001, 3, 0).Save(wxString()));
}

} // namespace
