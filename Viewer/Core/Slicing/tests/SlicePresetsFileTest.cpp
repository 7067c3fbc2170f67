// The presets file "SlicePresets.xml" as the slicing tool reads and writes it, in a configuration root of
// the test's own; written files judged by xmllint.
#include "Core/Presets/PresetFileAccess.h"
#include "Core/Slicing/PersistentSlicePresets.h"

#include "ConfigTestSupport.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

using namespace VeloCore::SlicingTool;

namespace {

const std::string Header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// One complete slice type element. The wheel parameter holds the whole attribute with its leading
// space, so that a test can replace it. The attribute is spelt "WhellButton" in the file format,
// and the text here has to keep that spelling to be read.
std::string SliceTypeXml(const std::string& type, const std::string& wheel = " WhellButton=\"Zoom\"") {
    return "<SliceType type=\"" + type +
           "\"><SlicingInfo mode=\"Parallel\" spacing=\"0.5\" nbCount=\"11\"/>"
           "<Integration thickness=\"1.5\" mode=\"MIP\"/><Localisers/><PrintTemplate filename=\"a.rpt\"/>"
           "<MouseMode leftButton=\"Slice\"" +
           wheel + "/></SliceType>";
}

class SlicePresetsFile : public VeloTest::FreshStores {
protected:
    // The base set-up runs first and the configuration root is put in afterwards, before a test
    // makes its presets object and asks it for its path.
    void SetUp() override {
        FreshStores::SetUp();
        Put(false, "AppDataPath", File("config"));
    }
    // The stored file replaced by the text; the presets read from it.
    PersistentSlicePresets Stored(const std::string& text) {
        PersistentSlicePresets presets;
        // The path is asked of the object itself, so the text lands where Load will look. The
        // folder has to be made first, as writing a file does not create it. The object is handed
        // back before any Load, because the tests check the answer of that call themselves.
        std::filesystem::create_directories(std::filesystem::path(presets.GetPath().utf8_string()).parent_path());
        OrvaneTest::WriteFile(presets.GetPath().utf8_string(), text);
        return presets;
    }
    static void ExpectWellFormed(const std::string& path) {
        if (const auto lint = OrvaneTest::XmlLint(OrvaneTest::ReadFile(path))) {
            EXPECT_TRUE(lint->Succeeded()) << OrvaneTest::ReadFile(path);
        } else {
            // Without the tool the check is left out with a message and the test goes on, so a
            // machine lacking xmllint does not fail.
            std::cout << "xmllint is not installed: " << path << " is not checked\n";
        }
    }
    // Only the slice type, selection, mode and value vary between tests. The value is read by the
    // mode: a spacing in mode 0, an angle step in mode 2. What depends on a volume is left at
    // false and zero, which the merge test relies on.
    static SliceType Record(int sliceType, bool selected, int mode, double value) {
        SliceType record(sliceType, selected, false, false, true, 0.0, 0, mode, value, 21, {0.75, 1},
                         {{0x200001, {0.5, 0}}, {0x200008, {2.0, 2}}}, wxFileName("Layout.rpt"), 16, 256, false);
        return record;
    }
};

TEST_F(SlicePresetsFile, AFileOfAnotherVersionRootOrFirstChildLoadsNothing) {
    const std::string tabs =
        "<ApplicationTabs><ApplicationTab id=\"4 Views\" selected=\"Axial\">" + SliceTypeXml("Axial") +
        "</ApplicationTab></ApplicationTabs>";
    const struct {
        const char* why;
        std::string text;
    } cases[] = {
        {"version 1.1", Header + "<SlicingPresets version=\"1.1\">" + tabs + "</SlicingPresets>"},
        {"no version", Header + "<SlicingPresets>" + tabs + "</SlicingPresets>"},
        {"another root", Header + "<SlicePresets version=\"1.0\">" + tabs + "</SlicePresets>"},
        {"another first child", Header + "<SlicingPresets version=\"1.0\"><Tabs/>" + tabs + "</SlicingPresets>"},
        {"not XML", "<SlicingPresets version=\"1.0\">"},
    };
    // Each refused text must leave nothing behind: Load answers false, the object does not count
    // as loaded and no tab has been taken over.
    for (const auto& c : cases) {
        PersistentSlicePresets presets = Stored(c.text);
        EXPECT_FALSE(presets.Load()) << c.why;
        EXPECT_FALSE(presets.IsLoaded()) << c.why;
        EXPECT_TRUE(presets.GetPresets().IsEmpty()) << c.why;
    }
    // The same tabs under the right root and version do load, which shows that the refusals above
    // come from the frame around them and not from the tabs.
    PersistentSlicePresets presets = Stored(Header + "<SlicingPresets version=\"1.0\">" + tabs + "</SlicingPresets>");
    EXPECT_TRUE(presets.Load());
    EXPECT_EQ(presets.GetPresets().GetSliceType(0, 1).m_SliceCount, 11);
}

TEST_F(SlicePresetsFile, ABrokenSliceTypeOrTabIsSkippedAloneAndTheNextOneRead) {
    // The checks below address by number what the file names: tab "Oblique Slicing" is 1, "TMJ
    // Slicing" 2 and "Implants" 3, while slice type "Panoramic" is 4, "Oblique" 5, "LA" 7,
    // "Implants" 8 and "Orient1" 9. The faulty entries stand before intact ones, so that a reader
    // which stopped at the first fault would fail.
    PersistentSlicePresets presets = Stored(
        Header + "<SlicingPresets version=\"1.0\"><ApplicationTabs>"
                 "<ApplicationTab id=\"Oblique Slicing\" selected=\"Oblique\">" +
        SliceTypeXml("Panoramic", "") + SliceTypeXml("Oblique") +
        "<SliceType type=\"Implants\"><MouseMode leftButton=\"Right\" WhellButton=\"Pan\"/></SliceType>"
        "</ApplicationTab>"
        "<ApplicationTab id=\"TMJ Slicing\">" +
        SliceTypeXml("LA") +
        "</ApplicationTab><ApplicationTab selected=\"Axial\">" + SliceTypeXml("Axial") +
        "</ApplicationTab><ApplicationTab id=\"Implants\" selected=\"Orient1\">" + SliceTypeXml("Orient1") +
        "</ApplicationTab></ApplicationTabs></SlicingPresets>");
    ASSERT_TRUE(presets.Load());
    const Presets read = presets.GetPresets();
    // The panoramic entry lacks its wheel action: it alone is left out.
    const Presets::Tab curved = read.GetTab(1);
    // Fatal on a mismatch, because the look-ups with at() below throw for an entry that is not
    // there.
    ASSERT_EQ(curved.size(), 2u);
    EXPECT_EQ(curved.count(4), 0u);
    const SliceType oblique = curved.at(5);
    EXPECT_TRUE(oblique.m_Selected);
    EXPECT_EQ(oblique.m_WheelAction, 256);
    EXPECT_DOUBLE_EQ(oblique.m_Integration.thickness, 1.5);
    // "MIP" in the file reads as integration mode 1.
    EXPECT_EQ(oblique.m_Integration.mode, 1);
    // Without its slicing information a slice type is undefined; an unknown action reads 4097.
    const SliceType implants = curved.at(8);
    EXPECT_EQ(implants.m_SlicingMode, 3);
    EXPECT_EQ(implants.GetValue(), 0.0);
    EXPECT_EQ(implants.m_SliceCount, 0);
    EXPECT_EQ(implants.m_LeftButtonAction, 4097);
    // Mode 2 is what an entry without an Integration element gets.
    EXPECT_EQ(implants.m_Integration.mode, 2);
    // A tab without its selected slice type is read with none selected; one without a kind is left out
    // and the next tab read.
    ASSERT_EQ(read.GetTab(2).size(), 1u);
    EXPECT_FALSE(read.GetTab(2).at(7).m_Selected);
    // The tab without an id holds "Axial", which belongs to tab 0 in the other tests; it must not
    // end up there by default.
    EXPECT_FALSE(read.HasTab(0));
    EXPECT_TRUE(read.GetTab(3).at(9).m_Selected);
}

TEST_F(SlicePresetsFile, SavedPresetsReadBackTheSameInACommaLocale) {
    // Lives until the end of the test, so saving and loading both run under a decimal comma. A
    // number written or parsed by the locale would break the 0.125 checked below.
    VeloTest::CommaLocales commas;
    PersistentSlicePresets presets;
    Presets saved;
    saved.SetSliceType(0, 1, Record(1, false, 0, 0.125));
    SliceType virtualized = Record(2, false, 0, 0.3);
    virtualized.m_Virtualized = true;
    saved.SetSliceType(0, 2, virtualized);
    saved.SetSliceType(0, 3, Record(3, true, 0, 2.0));
    // An angle step is written as the spacing and read back as the step.
    saved.SetSliceType(1, 5, Record(5, true, 2, 10));
    ASSERT_TRUE(presets.Save(saved, wxString(), 0));
    const std::string path = presets.GetPath().utf8_string();
    const std::string text = OrvaneTest::ReadFile(path);
    ExpectWellFormed(path);
    EXPECT_NE(text.find("<SlicingInfo mode=\"Angular\" spacing=\"10\" nbCount=\"21\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("spacing=\"0.125\""), std::string::npos) << text;
    EXPECT_NE(text.find("<SliceType type=\"Coronal\" virtualized=\"true\">"), std::string::npos) << text;
    // The selected attribute names slice type 3, the one record of tab 0 that was saved as
    // selected.
    EXPECT_NE(text.find("<ApplicationTab id=\"4 Views\" selected=\"Sagittal\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<MouseMode leftButton=\"Slice\" WhellButton=\"Zoom\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<PrintTemplate filename=\"Layout.rpt\"/>"), std::string::npos) << text;
    // Save also keeps the presets in the object, so only after this Load does the comparison speak
    // about the file.
    ASSERT_TRUE(presets.Load());
    EXPECT_TRUE(presets.GetPresets() == saved);
    EXPECT_EQ(presets.GetPresets().GetSliceType(1, 5).m_AngleStep, 10);
}

TEST_F(SlicePresetsFile, AFilterWritesOnlyItsSliceTypeAndTheTabsThatHoldIt) {
    Presets saved;
    saved.SetSliceType(0, 1, Record(1, true, 0, 0.5));
    saved.SetSliceType(1, 4, Record(4, false, 0, 0.5));
    saved.SetSliceType(1, 5, Record(5, true, 0, 0.5));
    saved.SetSliceType(3, 4, Record(4, true, 0, 0.5));
    const std::string path = File("Export.preset.xml");
    // The filter is slice type 4. Tab 0 lacks it and is left out, tab 1 loses its entry 5, and tab
    // 3 is written whole.
    ASSERT_TRUE(PersistentSlicePresets::Write(saved, path, 4));
    ExpectWellFormed(path);
    const std::string text = OrvaneTest::ReadFile(path);
    EXPECT_EQ(text.find("4 Views"), std::string::npos) << text;
    // The closing quote matters: it matches the slice type "Oblique" but not the tab id "Oblique
    // Slicing", which has to be in the text.
    EXPECT_EQ(text.find("Oblique\""), std::string::npos) << text;
    // Tab 1 had slice type 5 selected. As that one is filtered out, the tab is written without a
    // selected attribute; tab 3 keeps its own, since its selected type passes the filter.
    EXPECT_NE(text.find("<ApplicationTab id=\"Oblique Slicing\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<ApplicationTab id=\"Implants\" selected=\"Panoramic\">"), std::string::npos) << text;
    Presets read;
    ASSERT_TRUE(PersistentSlicePresets::Read(path, read));
    EXPECT_EQ(read.GetTabs().size(), 2u);
    EXPECT_EQ(read.GetTab(1).size(), 1u);
}

TEST_F(SlicePresetsFile, AnUnwritableStoreRefusesTheSaveButTakesThePresets) {
    // Answers no to both questions about writing and leaves the rest to the base class.
    class Refusing : public PresetFileAccess {
    public:
        bool IsWritable(const std::string&) override { return false; }
        bool IsFolderWritable(const std::string&) override { return false; }
    } refusing;
    // Install hands back the access used until now, which has to be kept for the end of the test.
    PresetFileAccess* previous = PresetFileAccess::Install(&refusing);
    PersistentSlicePresets presets;
    Presets saved;
    saved.SetSliceType(0, 1, Record(1, true, 0, 0.5));
    EXPECT_FALSE(presets.CanWrite());
    EXPECT_FALSE(presets.Save(saved, wxString(), 0));
    EXPECT_FALSE(std::filesystem::exists(presets.GetPath().utf8_string()));
    // The refused save has still put the presets into the object, so the session can go on with
    // them.
    EXPECT_TRUE(presets.HasTab(0));
    // The replacement is a local object and must not stay installed after the test. The checks
    // above are EXPECT, which continue after a failure, so this line is still reached.
    PresetFileAccess::Install(previous);
}

TEST_F(SlicePresetsFile, MergedChoicesKeepWhatTheVolumeAllowsAndTheTargetsTemplateFolder) {
    Put(false, "Shared/TemplateDir", File("templates"));
    PersistentSlicePresets presets;
    Presets stored;
    // Tab 0 gets two stored entries: slice type 1 meets one in the target, slice type 3 does not.
    stored.SetSliceType(0, 1, Record(1, true, 2, 20));
    stored.SetSliceType(0, 3, Record(3, false, 0, 2.0));
    ASSERT_TRUE(presets.Save(stored, wxString(), 0));
    ASSERT_TRUE(presets.Load());
    Presets target;
    // Differs from the stored entry in each value checked below, so that every check shows which
    // side won: the choices come from the store, while unit thickness 0.2, maximum 150 and the
    // angular permission stay the target's.
    SliceType axial(1, false, true, true, false, 0.2, 150, 0, 0.4, 25, {1.0, 2}, {}, wxFileName("/own/Axial.rpt"), 1,
                    1, false);
    target.SetSliceType(0, 1, axial);
    EXPECT_TRUE(presets.MergeInto(target));
    const SliceType merged = target.GetSliceType(0, 1);
    EXPECT_TRUE(merged.m_Selected);
    EXPECT_EQ(merged.m_SlicingMode, 2);
    EXPECT_EQ(merged.m_AngleStep, 20);
    // The stored value 20 is an angle step and must not be taken for a spacing.
    EXPECT_DOUBLE_EQ(merged.m_Spacing, 0.4) << "the parallel spacing stays for the other mode";
    EXPECT_DOUBLE_EQ(merged.m_UnitThickness, 0.2);
    EXPECT_EQ(merged.m_MaximumCount, 150);
    EXPECT_TRUE(merged.m_AngularAllowed);
    // Folder and file name come from different sides: "/own" from the target, "Layout.rpt" from
    // the store.
    EXPECT_EQ(merged.m_PrintTemplate.GetFullPath(), "/own/Layout.rpt");
    EXPECT_EQ(merged.m_WheelAction, 256);
    // An entry the target lacks comes whole, its template in the shared folder.
    EXPECT_EQ(target.GetSliceType(0, 3).m_PrintTemplate.GetFullPath(), wxString::FromUTF8(File("templates/Layout.rpt")));
}

} // namespace
