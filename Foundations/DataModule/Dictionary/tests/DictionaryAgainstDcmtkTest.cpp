// Checks the VR and VM of every standard entry against the data dictionary that DCMTK installs,
// an independent transcription of the DICOM registry.

#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

namespace {

// One dictionary line as inclusive group and element ranges; a single number is a range whose two
// ends are equal.
struct DictLine {
    std::uint32_t groupFirst, groupLast, elementFirst, elementLast;
    char groupParity; // 'e' even only, 'o' odd only, 'u' any
    std::string vr, vm;
};

bool ParseHex(const std::string& text, std::uint32_t& value) {
    // The digit check comes first because std::stoul throws on text without digits and would
    // accept forms such as "0x1F", which also has four characters.
    if (text.size() != 4 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    value = static_cast<std::uint32_t>(std::stoul(text, nullptr, 16));
    return true;
}

// "gggg", "gggg-gggg", "gggg-o-gggg" or "gggg-u-gggg".
bool ParseRange(const std::string& text, std::uint32_t& first, std::uint32_t& last, char& parity) {
    // A range without a letter takes even groups only: "6000-60FF" covers 6002 but not 6001.
    parity = 'e';
    if (ParseHex(text, first)) {
        last = first;
        // A single number names its group outright, so parity must not rule out an odd one.
        parity = 'u';
        return true;
    }
    if (text.size() == 9 && text[4] == '-')
        return ParseHex(text.substr(0, 4), first) && ParseHex(text.substr(5), last);
    // In "gggg-o-gggg" the letter stands at index 5 and the second number begins at index 7,
    // eleven characters in all.
    if (text.size() == 11 && text[4] == '-' && text[6] == '-') {
        parity = text[5];
        return ParseHex(text.substr(0, 4), first) && ParseHex(text.substr(7), last);
    }
    return false;
}

// Collects the lines whose tag is a plain pair of numbers or ranges and silently passes over the
// rest. A file that cannot be opened gives an empty list, so the caller has to judge whether
// enough was read.
std::vector<DictLine> ReadDcmtkDictionary(const std::string& path) {
    std::vector<DictLine> lines;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] != '(')
            continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        std::string field;
        // Empty pieces are dropped, so several tabs in a row act as one separator and the field
        // numbers below stay stable.
        while (std::getline(split, field, '\t'))
            if (!field.empty())
                fields.push_back(field);
        // The VM is read from field 3, so a shorter line cannot be used.
        if (fields.size() < 4)
            continue;
        const std::string& tag = fields[0];
        const auto comma = tag.find(',');
        // Fields are never empty here, so back() has a character to read. A quoted string inside
        // the tag means that it is not a plain pair of numbers.
        if (comma == std::string::npos || tag.back() != ')' || tag.find('"') != std::string::npos)
            continue;
        DictLine entry{};
        char elementParity = 'u';
        // For "(0010,0020)" the comma is at 5 and the size is 11, so the two pieces are four
        // characters from 1 and four from 6. The parity of the element range is read but not kept.
        if (!ParseRange(tag.substr(1, comma - 1), entry.groupFirst, entry.groupLast, entry.groupParity) ||
            !ParseRange(tag.substr(comma + 1, tag.size() - comma - 2), entry.elementFirst, entry.elementLast,
                        elementParity))
            continue;
        entry.vr = fields[1];
        entry.vm = fields[3];
        lines.push_back(entry);
    }
    return lines;
}

// The most specific line that covers the tag.
std::optional<DictLine> Lookup(const std::vector<DictLine>& lines, std::uint32_t group, std::uint32_t element) {
    std::optional<DictLine> best;
    std::uint64_t bestSpan = UINT64_MAX;
    for (const DictLine& line : lines) {
        if (group < line.groupFirst || group > line.groupLast || element < line.elementFirst ||
            element > line.elementLast)
            continue;
        // The value 'u' meets neither condition, so such a line takes even and odd groups alike.
        if ((line.groupParity == 'e' && group % 2 != 0) || (line.groupParity == 'o' && group % 2 == 0))
            continue;
        // Number of tags between the bounds, parity left aside. It is computed in 64 bits because
        // full group and element ranges give 65536 × 65536, which does not fit in 32.
        const std::uint64_t span = std::uint64_t(line.groupLast - line.groupFirst + 1) *
                                   (line.elementLast - line.elementFirst + 1);
        // A line for one exact tag has span 1 and beats a range of 256 groups. On a tie the line
        // read first stays.
        if (span < bestSpan) {
            best = line;
            bestSpan = span;
        }
    }
    return best;
}

// DCMTK's own codes for the VRs that depend on the data, in our codes.
std::string OurVr(const std::string& dcmtkVr) {
    // The keys are case-sensitive, which matters for "lt": in lower case it is a data-dependent
    // VR, while "LT" is Long Text and passes through unchanged.
    static const std::map<std::string, std::string> codes = {
        {"xs", "XS"}, {"ox", "OX"}, {"px", "OX"}, {"lt", "SW"}, {"na", "UN"}, {"up", "UL"}};
    const auto found = codes.find(dcmtkVr);
    return found == codes.end() ? dcmtkVr : found->second;
}

std::string DcmtkDictionaryFolder() {
    // A folder from the environment is taken without looking for the file, so a wrong path fails
    // the test instead of skipping it.
    if (const char* folder = std::getenv("ORVANE_DCMTK_DICTIONARY_DIR"))
        return folder;
    for (const char* folder : {"/usr/share/libdcmtk17", "/usr/share/libdcmtk16", "/usr/share/dcmtk",
                               "/usr/local/share/dcmtk"}) {
        // The first folder with a readable dicom.dic wins, so the order of the list decides
        // between several installed copies.
        if (std::ifstream(std::string(folder) + "/dicom.dic").good())
            return folder;
    }
    return {};
}

// The entries where this dictionary differs from the registry on purpose, by tag.
const std::map<std::uint32_t, const char*>& IntendedDifferences() {
    // The list is checked in both directions: a difference missing from it fails the test, and so
    // does a listed tag that agrees.
    static const std::map<std::uint32_t, const char*> differences = {
        {0x00080008u, "Image Type: VM 1-n, as the 2007 registry"},
        {0x00184000u, "retired, VR not given by the 2004 registry: UN"},
        {0x00185010u, "Transducer Data: VM 3, as the 2007 registry"},
        {0x00185030u, "retired, VR not given: UN"},
        {0x00185040u, "retired, VR not given: UN"},
        {0x00189323u, "Exposure Modulation Type: VM 1, as the 2007 registry"},
        {0x00189430u, "Position of Isocenter Projection: US, as the 2007 registry"},
        {0x00200030u, "retired, VR not given: UN"},
        {0x00200035u, "retired, VR not given: UN"},
        {0x00200050u, "retired, VR not given: UN"},
        {0x00200070u, "retired, VR not given: UN"},
        {0x00200080u, "retired, VR not given: UN"},
        {0x00201001u, "retired, VR not given: UN"},
        {0x00201020u, "retired, VR not given: UN"},
        {0x00203100u, "retired, VR not given: UN"},
        {0x00203401u, "retired, VR not given: UN"},
        {0x00203402u, "retired, VR not given: UN"},
        {0x00203403u, "retired, VR not given: UN"},
        {0x00203404u, "retired, VR not given: UN"},
        {0x00203405u, "retired, VR not given: UN"},
        {0x00203406u, "retired, VR not given: UN"},
        {0x00205000u, "retired, VR not given: UN"},
        {0x00205002u, "retired, VR not given: UN"},
        {0x00220001u, "Light Path Filter Pass-Through Wavelength: VM 2, as the 2007 registry"},
        {0x00220002u, "Light Path Filter Pass Band: VM 1, as the 2007 registry"},
        {0x00220003u, "Image Path Filter Pass-Through Wavelength: VM 2, as the 2007 registry"},
        {0x00220004u, "Image Path Filter Pass Band: VM 1, as the 2007 registry"},
        {0x00280005u, "retired, VR not given: UN"},
        {0x00280040u, "retired, VR not given: UN"},
        {0x00280050u, "retired, VR not given: UN"},
        {0x00280060u, "retired, VR not given: UN"},
        {0x00280402u, "the system's own Wrong Pixel Spacing Calibration Type (2007)"},
        {0x00280404u, "the system's own Wrong Pixel Spacing Calibration Description (2007)"},
        {0x00281200u, "Gray Lookup Table Data: US or SS (XS)"},
    };
    return differences;
}

TEST(DictionaryAgainstDcmtk, VrAndVmOfEveryStandardEntryAgreeApartFromTheIntendedDifferences) {
    const std::string folder = DcmtkDictionaryFolder();
    if (folder.empty())
        GTEST_SKIP() << "DCMTK's data dictionary (dicom.dic, package libdcmtk17) is not installed";
    const std::vector<DictLine> standard = ReadDcmtkDictionary(folder + "/dicom.dic");
    const std::vector<DictLine> older = ReadDcmtkDictionary(folder + "/acrnema.dic");
    // Stops the test when the file is missing or hardly parsed, as every entry would otherwise be
    // reported as a difference. The older file has no such check, since it only fills gaps.
    ASSERT_GT(standard.size(), 4000u) << "could not read " << folder << "/dicom.dic";

    std::set<std::uint32_t> differing;
    int compared = 0;
    // Starts at 1 because entry 0 is the "Unknown" placeholder and not a registered attribute.
    for (std::int32_t id = 1; id <= 2180; ++id) {
        const DicomAttribute& entry = DicomDictionary::Find(id);
        if (entry.Group % 2 != 0)
            continue; // private attributes of the suite
        std::optional<DictLine> line = Lookup(standard, entry.Group, entry.Element);
        // The older dictionary is asked only when the standard one has no line, so it never
        // overrides a current definition.
        if (!line)
            line = Lookup(older, entry.Group, entry.Element);
        // Comes last, so a group length that either file does define is compared with that
        // definition. Only the VR and VM of this made-up line are read.
        if (!line && entry.Element == 0)
            line = DictLine{0, 0, 0, 0, 'u', "UL", "1"}; // group lengths
        const std::string vr = ValueRepresentation::ToString(entry.VR);
        const std::string vm = ValueMultiplicity::ToString(entry.VM);
        ++compared;
        // The test of line comes first: an entry without any counterpart counts as differing, and
        // the empty optional is not dereferenced.
        const bool agrees = line && OurVr(line->vr) == vr && line->vm == vm;
        if (!agrees) {
            // Recorded before the list is consulted, because the closing loop needs the intended
            // differences too.
            differing.insert(entry.Tag());
            if (IntendedDifferences().count(entry.Tag()) == 0) {
                // Does not end the test, so one run reports all the mismatches.
                ADD_FAILURE() << "id " << id << " (" << std::hex << entry.Group << "," << entry.Element
                              << std::dec << ") " << entry.Name << ": " << vr << " " << vm << ", DCMTK "
                              << (line ? line->vr + " " + line->vm : std::string("has no entry"));
            }
        }
    }
    // Fixes the number of entries in odd groups at 55, so 2125 are compared; adding or removing a
    // table row means adjusting these numbers and the loop bound.
    EXPECT_EQ(compared, 2180 - 55);
    for (const auto& difference : IntendedDifferences())
        EXPECT_EQ(differing.count(difference.first), 1u)
            << std::hex << difference.first << " is listed as a difference but agrees: " << difference.second;
}

} // namespace
