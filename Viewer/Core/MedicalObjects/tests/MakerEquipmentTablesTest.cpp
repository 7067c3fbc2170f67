/*
 * Checks the two tables that turn maker and model texts into codes, and what is decided from the
 * codes. The lookups are tested with built-in names, with override entries and in the direction
 * from code to key; then come the choice of the automatic arch for a maker, family and region, and
 * the sharing of the tables between threads. The last two tests cover the branding switch, read
 * from an ini file in the program's folder or from the registry when there is none.
 */
#include "ConfigTestSupport.h"

#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "Core/MedicalObjects/VeloMedicalObject.h"

#include "ScopedTempDir.h"
#include "Settings/Settings.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

wxString W(const char* text) {
    return wxString::FromUTF8(text);
}

// A key and a full company name lead to the same code, as the first two rows show. A name in other
// case, or only the beginning of a listed name, gives 0.
TEST(MakerAndEquipmentCodes, MakerKeysAndNamesAreComparedWholeAndCaseSensitively) {
    struct Row {
        const char* text;
        int code;
    } const rows[] = {
        {"Imtec", 3},
        {"Imtec Imaging, LLC.", 3},
        {"IMTEC", 0},
        {"Imtec Imaging", 0},
        {"Xoran Technologies", 4},
        {"Vatech Company Limited", 5},
        {"Yoshida", 2},
        {"Planmeca", 6},
        {"Vantel", 1},
        {"", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(MakerCodeFromText(W(row.text)), row.code) << row.text;
    }
}

// Unlike a maker, where an unknown text gives 0, an unknown model gives 7; 0 is left for the empty
// text.
TEST(MakerAndEquipmentCodes, AModelOfNoTableIsOthersAndAnEmptyOneIsUnidentified) {
    EXPECT_EQ(EquipmentCodeFromText(W("Some Scanner 3000")), 7);
    EXPECT_EQ(EquipmentCodeFromText(W("")), 0);
    EXPECT_EQ(EquipmentCodeFromText(W("Others")), 7);
    // Every built-in model name maps to a device family, never to "Others".
    for (const auto& row : GetEquipmentTable()) {
        EXPECT_GE(row.second, 1) << row.first;
        EXPECT_LE(row.second, 6) << row.first;
        EXPECT_EQ(EquipmentCodeFromText(row.first), row.second) << row.first;
    }
}

TEST(MakerAndEquipmentCodes, TheBuiltInModelRowsCoverEachFamilyAsStated) {
    std::map<int, int> perFamily;
    // Built with an empty override, so that a definition file cannot change the counts. The
    // expected rows add up to 19, and a family without rows would be missing from the map, not 0.
    for (const auto& row : BuildEquipmentTable({})) {
        ++perFamily[row.second];
    }
    const std::map<int, int> expected = {{1, 5}, {2, 4}, {3, 1}, {4, 4}, {5, 4}, {6, 1}};
    EXPECT_EQ(perFamily, expected);
}

TEST(MakerAndEquipmentCodes, AnOverrideAddsNamesButChangesNoCodeAlreadyThere) {
    // The pairs are the new text, then the key or known text whose code it takes.
    const MedicalObjectCodeTable makers = BuildMakerTable({
        {W("Xoran Technologies"), W("Imtec")},
        {W("Vatech Global"), W("Vatech")},
        {W("Unknown Firm"), W("Nobody")},
        // An entry naming a text the table already holds takes its code.
        {W("Xoran Tech"), W("Xoran")},
    });
    // The entry asks for code 3, but the text is already in the table and keeps its 4.
    EXPECT_EQ(makers.at(W("Xoran Technologies")), 4);
    EXPECT_EQ(makers.at(W("Vatech Global")), 5);
    // A key the table does not know still adds the text, with code 0.
    EXPECT_EQ(makers.at(W("Unknown Firm")), 0);
    EXPECT_EQ(makers.at(W("Xoran Tech")), 4);
    // Four entries are given and one text was there before, so three rows are added.
    EXPECT_EQ(makers.size(), BuildMakerTable({}).size() + 3);

    const MedicalObjectCodeTable equipment = BuildEquipmentTable({
        {W("Cone 3D"), W("PanoStar 500")},
        {W("New Model"), W("Unknown_Key")},
        {W("Empty Key"), W("")},
    });
    EXPECT_EQ(equipment.at(W("Cone 3D")), 1);
    // Here an unknown key gives 7 and an empty one 0, the same rule as for model texts.
    EXPECT_EQ(equipment.at(W("New Model")), 7);
    EXPECT_EQ(equipment.at(W("Empty Key")), 0);
}

TEST(MakerAndEquipmentCodes, KeysOutsideTheTablesAreUndef) {
    EXPECT_EQ(MakerKey(3), W("Imtec"));
    // Maker codes end at 6 and equipment codes at 7, so 7 is "Undef" for a maker but "Others" for
    // equipment.
    EXPECT_EQ(MakerKey(7), W("Undef"));
    EXPECT_EQ(MakerKey(-1), W("Undef"));
    EXPECT_EQ(EquipmentKey(7), W("Others"));
    EXPECT_EQ(EquipmentKey(8), W("Undef"));
    EXPECT_EQ(EquipmentLabel(0), W("@Undef"));
    for (int code = 1; code <= 7; ++code) {
        EXPECT_EQ(EquipmentCodeFromText(EquipmentKey(code)), code);
    }
    for (int code = 1; code <= 6; ++code) {
        EXPECT_EQ(MakerCodeFromText(MakerKey(code)), code);
    }
}

// The region matters for some families only: for maker 1, family 4 takes T-D1213 and refuses
// T-11170, while family 6 takes T-11170 and refuses T-D1100. Variant 0 does not mean refused, as
// maker 1 with family 1 is supported with variant 0.
TEST(MakerAndEquipmentCodes, ArchSupportFollowsMakerFamilyAndRegion) {
    struct Row {
        int maker;
        int equipment;
        const char* region;
        bool supported;
        int variant;
    } const rows[] = {
        {1, 4, "T-D1213", true, 1}, {1, 4, "T-11170", false, 0}, {1, 5, "T-D1100", true, 1},
        {1, 6, "T-11170", true, 1}, {1, 6, "T-D1100", false, 0}, {1, 1, "", true, 0},
        {1, 2, "", true, 1},        {1, 3, "T-D1213", false, 0}, {2, 3, "", true, 0},
        {2, 1, "", false, 0},       {3, 3, "", false, 0},        {0, 0, "T-D1213", false, 0},
    };
    for (const Row& row : rows) {
        VeloMedicalObject object;
        object.MakerCode() = row.maker;
        object.EquipmentCode() = row.equipment;
        object.RegionCode() = row.region;
        // No row expects 99, so the check below also proves that the variant is written when the
        // answer is false.
        int variant = 99;
        EXPECT_EQ(object.SupportsAutomaticArch(variant), row.supported)
            << row.maker << " " << row.equipment << " " << row.region;
        EXPECT_EQ(variant, row.variant) << row.maker << " " << row.equipment << " " << row.region;
        EXPECT_EQ(object.GetArchAlgorithm(), row.variant);
    }
}

TEST(MakerAndEquipmentCodes, EightFirstUsersShareOneTable) {
    std::vector<const MedicalObjectCodeTable*> makers(8, nullptr), equipment(8, nullptr);
    std::vector<int> codes(8, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // only its own elements, so the vectors need no lock.
        threads.emplace_back([&, i] {
            codes[i] = MakerCodeFromText(W("Imtec Imaging, LLC.")) * 10 + EquipmentCodeFromText(W("Pano 9"));
            makers[i] = &GetMakerTable();
            equipment[i] = &GetEquipmentTable();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int i = 0; i < 8; ++i) {
        // Both codes packed into one number: 3 * 10 + 2.
        EXPECT_EQ(codes[i], 32);
        EXPECT_EQ(makers[i], makers[0]);
        EXPECT_EQ(equipment[i], equipment[0]);
    }
    EXPECT_FALSE(makers[0]->empty());
}

// Adds nothing of its own; the tests take Put from the base fixture.
class BrandingSwitch : public VeloTest::FreshStores {};

TEST_F(BrandingSwitch, IsOnOnlyForTheExactText) {
    struct Row {
        const char* value;
        bool on;
    } const rows[] = {{"Vantel", true}, {"vantel", false}, {"Vantel ", false}, {"Bellmoor", false}};
    for (const Row& row : rows) {
        // A new folder for each row, so that no ini file of the previous row is read.
        OrvaneTest::ScopedTempDir program;
        {
            // The block ends the settings object before the file is read. Sync is asserted because
            // with an unwritten file the rows that expect false would pass without testing their
            // text.
            Vantel::Settings ini(program.File("GlobalConfig.ini"), Vantel::Settings::IniFormat);
            ini.SetValue("Tessaly/Branding", std::string(row.value));
            ASSERT_TRUE(ini.Sync());
        }
        EXPECT_EQ(ReadBrandingSwitch(program.Path()), row.on) << row.value;
    }
}

TEST_F(BrandingSwitch, ReadsTheMachineRegistryWithoutAnIniFileAndIsOffWithoutTheKey) {
    OrvaneTest::ScopedTempDir program;
    // Asked before and after the value is put, so the switch must be read anew at each call and
    // not remembered.
    EXPECT_FALSE(ReadBrandingSwitch(program.Path()));
    Put(false, "Tessaly/Branding", "Vantel");
    EXPECT_TRUE(ReadBrandingSwitch(program.Path()));
}

} // namespace
