// Sequences of items and multi-valued elements moved between files and rows: how many items a value
// gives, what a rewrite replaces or keeps, and the content of code, reference and related-series
// items.
#include "ModuleTestSupport.h"

#include "DataSet/StudyDataRow.h"
#include "DataTypes/ImageReferenceDataType.h"
#include "DataTypes/RelatedSeriesDataType.h"
#include "DataTypes/SeriesReferenceDataType.h"

namespace {

using namespace ModuleTest;

using Codes = CoreMultiDataType<CodeSequenceDataType, unsigned int>;
using ImageReferences = CoreMultiDataType<ImageReferenceDataType, unsigned int>;
using RelatedSeries = CoreMultiDataType<RelatedSeriesDataType, unsigned int>;
using SeriesReferences = CoreMultiDataType<SeriesReferenceDataType, unsigned int>;

// One string per entry, such as "0:A1/99TEST/meaning A1". The index is part of it, so a comparison
// also notices entries that moved.
std::vector<std::string> CodeValues(const Codes& codes) {
    std::vector<std::string> values;
    for (const auto& entry : codes.GetValues())
        values.push_back(std::to_string(entry.first) + ":" + Utf8(entry.second.m_CodeValue) + "/" +
                         Utf8(entry.second.m_CodingSchemeDesignator) + "/" + Utf8(entry.second.m_CodeMeaning));
    return values;
}

// Fills entries from index 0 on and marks the sequence modified, the state that a later read of a
// file without the sequence has to clear again.
void AddProcedures(StudyDataRow& study, const std::vector<std::string>& values) {
    for (unsigned int index = 0; index < values.size(); ++index)
        study.m_ProcedureCodeSequence[index] = Code(values[index], "99TEST", "meaning " + values[index]);
    study.m_ProcedureCodeSequence.SetModified(true);
}

class SequenceFiles : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so file names used in one test cannot meet those of
    // another.
    ScopedTempDir folder;
};

// Goes from row to file to row, then writes the row read on top of the first file and reads once
// more. The comparisons use the row first written, so a loss in either pass shows.
TEST_F(SequenceFiles, ASequenceOfThreeItemsSurvivesARoundTripAndARewriteReplacesItsItems) {
    const std::string first = folder.File("first.dcm");
    const std::string second = folder.File("second.dcm");
    StudyDataRow written;
    AddProcedures(written, {"A1", "B2", "C3"});
    ASSERT_TRUE(WriteModules(first, [&](ModuleAdapter& file) { return file.WriteStudyRow(written); }));

    StudyDataRow read;
    ASSERT_TRUE(ReadModules(first, [&](ModuleAdapter& file) { return file.ReadStudyRow(read); }));
    // Reading a sequence that is present marks it modified, so writing that row again counts as
    // setting the sequence.
    EXPECT_TRUE(read.m_ProcedureCodeSequence.IsModified());
    EXPECT_EQ(CodeValues(read.m_ProcedureCodeSequence), CodeValues(written.m_ProcedureCodeSequence));

    // Writing the row read over its own file must not add its items to the old ones.
    ASSERT_TRUE(WriteModules(second, [&](ModuleAdapter& file) { return file.WriteStudyRow(read); }, first));
    // Three and not six: the items of the row take the place of those the first file brought
    // along.
    EXPECT_EQ(Items(second, Id::ProcedureCodeSequence), 3);
    StudyDataRow again;
    ASSERT_TRUE(ReadModules(second, [&](ModuleAdapter& file) { return file.ReadStudyRow(again); }));
    EXPECT_EQ(CodeValues(again.m_ProcedureCodeSequence), CodeValues(written.m_ProcedureCodeSequence));

    // An outside check of the bytes, run only where the tool is installed; the earlier checks go
    // through the adapter under test on both sides.
    if (HaveTool("dcmdump")) {
        const std::vector<std::string> codes = DumpLinesOf(DumpLines(second), "(0008,0100)");
        // Asserted rather than expected, since the lines below index up to the third entry.
        ASSERT_EQ(codes.size(), 3u);
        EXPECT_EQ(DumpValue(codes[0]), "A1");
        EXPECT_EQ(DumpValue(codes[2]), "C3");
    }
}

// Keeps two cases apart that both give no entries: a sequence that is there but empty is a value,
// an absent one is no statement at all. Only the modified flag tells them apart.
TEST_F(SequenceFiles, APresentSequenceWithoutItemsReadsEmptyAndModifiedAndAnAbsentOneUnmodified) {
    const std::string empty = folder.File("empty.dcm");
    const std::string none = folder.File("none.dcm");
    ASSERT_TRUE(WriteModules(empty, [](ModuleAdapter& file) {
        // With true as the third argument the sequence is created without an item; the calls that
        // pass false get an item back to write into.
        return file.AddElement(Id::ProcedureCodeSequence, nullptr, true, 0) != nullptr;
    }));
    ASSERT_TRUE(WriteModules(none, [](ModuleAdapter& file) {
        // An unrelated element, so that the file has content but no procedure codes.
        return file.WriteElementValue(Id::StudyID, Text("7"), nullptr);
    }));
    // Zero means present without items; an absent sequence would count as -1.
    ASSERT_EQ(Items(empty, Id::ProcedureCodeSequence), 0);

    for (const std::string& path : {empty, none}) {
        StudyDataRow study;
        // Codes left over in the row must be gone after either read, so that reusing a row cannot
        // mix two files.
        AddProcedures(study, {"left", "over"});
        ASSERT_TRUE(ReadModules(path, [&](ModuleAdapter& file) { return file.ReadStudyRow(study); })) << path;
        EXPECT_EQ(study.m_ProcedureCodeSequence.Count(), 0u) << path;
        // Expected true for the empty sequence and false for the file without one.
        EXPECT_EQ(study.m_ProcedureCodeSequence.IsModified(), path == empty) << path;
    }
}

// What a value in each state leaves of a file whose sequence holds two items.
struct SequenceWriteCase {
    // Also becomes the test's name through CaseName, so two descriptions must still differ once
    // spaces and punctuation are underscores.
    const char* what;
    // A function rather than a value, so that the codes are built when the test runs and not when
    // the cases are registered.
    std::function<Codes()> value;
    int items; // -1: the attribute is gone
};

class SequenceWrite : public ::testing::TestWithParam<SequenceWriteCase> {};

// Writes the value over a file with two items. No case expects two items for the same reason:
// untouched old items and two new ones both count as two, so the descriptions say which is meant.
TEST_P(SequenceWrite, LeavesTheItemsItsStateCallsFor) {
    ScopedTempDir folder;
    const std::string source = folder.File("source.dcm");
    const std::string target = folder.File("target.dcm");
    StudyDataRow old;
    AddProcedures(old, {"old1", "old2"});
    ASSERT_TRUE(WriteModules(source, [&](ModuleAdapter& file) { return file.WriteStudyRow(old); }));

    const Codes value = GetParam().value();
    // Calls WriteSequence directly, so the outcome depends on the state of this one value and not
    // on the rest of a study row.
    ASSERT_TRUE(WriteModules(
        target,
        [&](ModuleAdapter& file) { return file.WriteSequence(Id::ProcedureCodeSequence, value, nullptr); },
        source));
    EXPECT_EQ(Items(target, Id::ProcedureCodeSequence), GetParam().items);
}

// A null value leaves the file alone unless it is marked modified, and then it removes the
// attribute. A value with entries gives one item per entry, even where an entry is itself null.
INSTANTIATE_TEST_SUITE_P(
    States, SequenceWrite,
    ::testing::Values(
        SequenceWriteCase{"null and never modified keeps the files items", [] { return Codes(); }, 2},
        SequenceWriteCase{"empty and modified removes the sequence",
                          [] {
                              Codes codes;
                              // The flag is the only difference from the case before, and it turns
                              // keeping into removing.
                              codes.SetModified(true);
                              return codes;
                          },
                          -1},
        SequenceWriteCase{"entries 0 and 5 give two consecutive items",
                          [] {
                              Codes codes;
                              codes[0] = Code("X", "99TEST", "x");
                              // The gap between 0 and 5 is closed, since items have no index of
                              // their own in the file. The modified flag is not set by hand here.
                              codes[5] = Code("Y", "99TEST", "y");
                              return codes;
                          },
                          2},
        SequenceWriteCase{"three null entries modified give three empty items",
                          [] {
                              Codes codes;
                              // Indexing alone creates the entry; the statement has no other
                              // purpose. The entries stay null, which gives items without content.
                              codes[0];
                              codes[1];
                              codes[2];
                              codes.SetModified(true);
                              return codes;
                          },
                          3}),
    CaseName<SequenceWriteCase>);

// Unlike sequence items, the values of a multi-valued element keep their gaps: an empty value
// between two separators is a position that has to survive reading and writing.
TEST_F(SequenceFiles, PersonNamesWithAnEmptyMiddleValueKeepTheirPositions) {
    const std::string source = folder.File("names.dcm");
    const std::string target = folder.File("names-again.dcm");
    Bytes body;
    // The literal holds two backslashes after escaping, thus three values with an empty one in the
    // middle. Building the element by hand keeps the adapter's own writer out of the reading
    // check.
    Element(body, 0x0008, 0x1048, "PN", "Doe^John\\\\Roe^Jane");
    WriteFile(source, Part10(body.str()));

    StudyDataRow study;
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) { return file.ReadStudyRow(study); }));
    const auto& names = study.m_PhysiciansOfRecord;
    EXPECT_TRUE(names.IsModified());
    EXPECT_TRUE(names.Contains(0));
    // The empty value gives no entry instead of a null one, and the third value stays at index 2
    // rather than moving up to 1.
    EXPECT_FALSE(names.Contains(1));
    EXPECT_TRUE(names.Contains(2));
    EXPECT_EQ(names.GetValue(2).ToString("^", "=", Encoding::UTF8), "Roe^Jane");

    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteStudyRow(study); }));
    StudyDataRow again;
    ASSERT_TRUE(ReadModules(target, [&](ModuleAdapter& file) { return file.ReadStudyRow(again); }));
    // The gap is still there after the second trip, so the writer put out an empty value for the
    // missing index.
    EXPECT_TRUE(again.m_PhysiciansOfRecord.Contains(0) && !again.m_PhysiciansOfRecord.Contains(1) &&
                again.m_PhysiciansOfRecord.Contains(2));
    if (HaveTool("dcmdump")) {
        const std::vector<std::string> lines = DumpLinesOf(DumpLines(target), "(0008,1048)");
        // The names are one element with several values, hence one line in the dump, where a
        // sequence gives a line for each item's code.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(DumpValue(lines[0]), "Doe^John\\\\Roe^Jane");
    }
}

// The version is taken into the row on reading but is not among the elements written back, while
// code, scheme and meaning are.
TEST_F(SequenceFiles, ACodeItemIsReadWithItsSchemeVersionAndWrittenWithoutIt) {
    const std::string source = folder.File("code.dcm");
    const std::string target = folder.File("code-again.dcm");
    ASSERT_TRUE(WriteModules(source, [](ModuleAdapter& file) {
        // The chain below stops at the first write that fails, and the result of the lambda makes
        // the outer assertion fail.
        std::unique_ptr<DicomDataElement> item = file.AddElement(Id::ProcedureCodeSequence, nullptr, false, 0);
        return item && file.WriteElementValue(Id::CodeValue, Text("T-11170"), item.get()) &&
               file.WriteElementValue(Id::CodingSchemeDesignator, Text("SRT"), item.get()) &&
               file.WriteElementValue(Id::CodingSchemeVersion, Text("1.1"), item.get()) &&
               file.WriteElementValue(Id::CodeMeaning, Text("Maxilla"), item.get());
    }));
    StudyDataRow study;
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) { return file.ReadStudyRow(study); }));
    ASSERT_EQ(study.m_ProcedureCodeSequence.Count(), 1u);
    // Shows that the version did reach the row, so its absence in the target comes from the
    // writing side.
    EXPECT_EQ(Utf8(study.m_ProcedureCodeSequence[0].m_CodingSchemeVersion), "1.1");

    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteStudyRow(study); }));
    ASSERT_TRUE(ReadModules(target, [](ModuleAdapter& file) {
        FoundItem found = ItemOf(file, Id::ProcedureCodeSequence, 0);
        EXPECT_TRUE(found.item);
        // ASSERT macros return without a value and cannot be used in a lambda that returns bool,
        // so the check is an EXPECT followed by an explicit exit before the item is used.
        if (!found.item)
            return false;
        EXPECT_TRUE(file.HasElement(Id::CodeValue, found.item.get()));
        EXPECT_TRUE(file.HasElement(Id::CodingSchemeDesignator, found.item.get()));
        EXPECT_TRUE(file.HasElement(Id::CodeMeaning, found.item.get()));
        // The file was written without a source file, so the version could only have come from the
        // row.
        EXPECT_FALSE(file.HasElement(Id::CodingSchemeVersion, found.item.get()));
        return true;
    }));
}

// Two image references: the first without a purpose, the second with two purposes and frames 1\3.
void AddImageReferences(ModuleAdapter& file) {
    std::unique_ptr<DicomDataElement> plain = file.AddElement(Id::ReferencedImageSequence, nullptr, false, 0);
    file.WriteElementValue(Id::ReferencedSOPClassUID, UIDDataType(CtImage), plain.get());
    file.WriteElementValue(Id::ReferencedSOPInstanceUID, UIDDataType("1.2.3.1"), plain.get());
    // A second call with the same identifier adds a second item to the sequence.
    std::unique_ptr<DicomDataElement> framed = file.AddElement(Id::ReferencedImageSequence, nullptr, false, 0);
    file.WriteElementValue(Id::ReferencedSOPClassUID, UIDDataType(CtImage), framed.get());
    file.WriteElementValue(Id::ReferencedSOPInstanceUID, UIDDataType("1.2.3.2"), framed.get());
    // Several numbers in one element, stored as a list with an index for each value.
    CodecValue::UIntList frames;
    frames[0].SetValue(1);
    frames[1].SetValue(3);
    file.WriteElementValue(Id::ReferencedFrameNumber, frames, framed.get());
    for (const char* purpose : {"121311", "121322"}) {
        // Passing the second reference as the parent nests the purposes inside it; a null parent
        // would place them at the top level of the data set.
        std::unique_ptr<DicomDataElement> item = file.AddElement(Id::PurposeOfReferenceCodeSequence, framed.get(), false, 0);
        file.WriteElementValue(Id::CodeValue, Text(purpose), item.get());
        file.WriteElementValue(Id::CodingSchemeDesignator, Text("DCM"), item.get());
        file.WriteElementValue(Id::CodeMeaning, Text(std::string("purpose ") + purpose), item.get());
    }
}

// The file offers two purposes but the row type has room for one, so the second is lost on reading
// and a rewrite gives a single purpose item. The frame numbers are kept in order.
TEST_F(SequenceFiles, AnImageReferenceKeepsTheFirstPurposeOnlyAndItsFrameNumbers) {
    const std::string source = folder.File("references.dcm");
    const std::string target = folder.File("references-again.dcm");
    ASSERT_TRUE(WriteModules(source, [](ModuleAdapter& file) {
        AddImageReferences(file);
        return true;
    }));
    ImageReferences references;
    ASSERT_TRUE(ReadModules(
        source, [&](ModuleAdapter& file) { return file.ReadSequence(Id::ReferencedImageSequence, references, nullptr); }));
    ASSERT_EQ(references.Count(), 2u);
    // A reference without a purpose sequence reads as a null purpose, not as an empty code carried
    // over from a neighbour.
    EXPECT_TRUE(references[0].m_Purpose.IsNull());
    EXPECT_EQ(references[0].m_SOPInstanceUID.GetValue(), "1.2.3.1");
    EXPECT_EQ(references[1].m_SOPClass.GetValue(), SOPClass::CTImageStorage);
    // The first purpose of the two wins.
    EXPECT_EQ(Utf8(references[1].m_Purpose.m_CodeValue), "121311");
    const auto& frames = references[1].m_FrameNumbers;
    ASSERT_EQ(frames.Count(), 2u);
    EXPECT_EQ(frames.GetValue(0).GetValue(), 1u);
    EXPECT_EQ(frames.GetValue(1).GetValue(), 3u);

    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) {
        return file.WriteSequence(Id::ReferencedImageSequence, references, nullptr);
    }));
    ASSERT_TRUE(ReadModules(target, [](ModuleAdapter& file) {
        FoundItem plain = ItemOf(file, Id::ReferencedImageSequence, 0);
        FoundItem framed = ItemOf(file, Id::ReferencedImageSequence, 1);
        EXPECT_TRUE(plain.item && framed.item);
        if (!plain.item || !framed.item)
            return false;
        // A null purpose writes no sequence at all, in contrast to the related series below, which
        // gets an empty one.
        EXPECT_FALSE(file.HasElement(Id::PurposeOfReferenceCodeSequence, plain.item.get()));
        std::unique_ptr<DicomDataElement> purposes = file.FindElement(Id::PurposeOfReferenceCodeSequence, framed.item.get(), 0);
        EXPECT_TRUE(purposes);
        // The fallback of -1 avoids reading through a null pointer, as a failed EXPECT lets the
        // lambda go on.
        EXPECT_EQ(purposes ? purposes->ItemCount : -1, 1);
        return true;
    }));
}

// Item 0 has no purposes and must still get the sequence, with zero items; item 1 gets its two.
TEST_F(SequenceFiles, ARelatedSeriesAlwaysCarriesItsPurposesOfReference) {
    const std::string path = folder.File("related.dcm");
    RelatedSeries related;
    related[0].m_StudyInstanceUID = UIDDataType("1.2.3");
    related[0].m_SeriesInstanceUID = UIDDataType("1.2.3.4");
    related[1].m_StudyInstanceUID = UIDDataType("1.2.3");
    related[1].m_SeriesInstanceUID = UIDDataType("1.2.3.5");
    related[1].m_Purposes[0].m_CodeValue = Text("121311");
    related[1].m_Purposes[1].m_CodeValue = Text("121322");
    ASSERT_TRUE(WriteModules(
        path, [&](ModuleAdapter& file) { return file.WriteSequence(Id::RelatedSeriesSequence, related, nullptr); }));

    ASSERT_TRUE(ReadModules(path, [](ModuleAdapter& file) {
        // Pairs of item index and expected number of purposes: item 0 with none, item 1 with two.
        for (const auto& [index, purposes] : std::vector<std::pair<std::uint32_t, int>>{{0, 0}, {1, 2}}) {
            FoundItem found = ItemOf(file, Id::RelatedSeriesSequence, index);
            std::unique_ptr<DicomDataElement> sequence =
                found.item ? file.FindElement(Id::PurposeOfReferenceCodeSequence, found.item.get(), 0) : nullptr;
            // Presence is checked apart from the count, since for item 0 the point is that the
            // empty sequence exists.
            EXPECT_TRUE(sequence) << "item " << index;
            EXPECT_EQ(sequence ? sequence->ItemCount : -1, purposes) << "item " << index;
        }
        return true;
    }));
    RelatedSeries read;
    ASSERT_TRUE(ReadModules(
        path, [&](ModuleAdapter& file) { return file.ReadSequence(Id::RelatedSeriesSequence, read, nullptr); }));
    ASSERT_EQ(read.Count(), 2u);
    // The sequence written without items comes back as modified and empty, so the purposes read do
    // not look like an absent sequence.
    EXPECT_TRUE(read[0].m_Purposes.IsModified());
    EXPECT_EQ(read[0].m_Purposes.Count(), 0u);
    EXPECT_EQ(Utf8(read[1].m_Purposes[1].m_CodeValue), "121322");
}

// The same identifier, Referenced Image Sequence, occurs at two levels: two items at the top from
// the source file and three inside the series item.
TEST_F(SequenceFiles, ASeriesReferenceNestsItsImagesAndLeavesTheTopLevelImagesAlone) {
    const std::string source = folder.File("images.dcm");
    const std::string target = folder.File("series.dcm");
    ASSERT_TRUE(WriteModules(source, [](ModuleAdapter& file) {
        AddImageReferences(file);
        return true;
    }));
    SeriesReferences series;
    series[0].m_SeriesInstanceUID = UIDDataType("1.2.9");
    for (unsigned int image = 0; image < 3; ++image) {
        series[0].m_Instances[image].m_SOPClass.SetValue(SOPClass::CTImageStorage);
        series[0].m_Instances[image].m_SOPInstanceUID = UIDDataType("1.2.9." + std::to_string(image + 1));
    }
    ASSERT_TRUE(WriteModules(
        target, [&](ModuleAdapter& file) { return file.WriteSequence(Id::ReferencedSeriesSequence, series, nullptr); },
        source));
    // The nested Referenced Image Sequence is the series item's own.
    EXPECT_EQ(Items(target, Id::ReferencedImageSequence), 2);

    SeriesReferences read;
    ASSERT_TRUE(ReadModules(
        target, [&](ModuleAdapter& file) { return file.ReadSequence(Id::ReferencedSeriesSequence, read, nullptr); }));
    ASSERT_EQ(read.Count(), 1u);
    EXPECT_EQ(read[0].m_SeriesInstanceUID.GetValue(), "1.2.9");
    ASSERT_EQ(read[0].m_Instances.Count(), 3u);
    EXPECT_EQ(read[0].m_Instances[2].m_SOPInstanceUID.GetValue(), "1.2.9.3");
}

// The region is read from either identifier, but WriteAnatomicRegion takes none and writes the
// standard sequence, so reading and writing again moves the value across.
TEST_F(SequenceFiles, AnAnatomicRegionFromThePrivateSequenceIsWrittenUnderTheStandardOne) {
    const std::string source = folder.File("private-region.dcm");
    const std::string target = folder.File("region.dcm");
    ASSERT_TRUE(WriteModules(source, [](ModuleAdapter& file) {
        // Two items, although the region holds a single code, to show which one is kept.
        for (const char* value : {"T-D1213", "T-D1217"}) {
            std::unique_ptr<DicomDataElement> item = file.AddElement(Id::AnatomicRegionSequence_0009, nullptr, false, 0);
            file.WriteElementValue(Id::CodeValue, Text(value), item.get());
            file.WriteElementValue(Id::CodingSchemeDesignator, Text("SRT"), item.get());
        }
        return true;
    }));
    AnatomicElementDataType<AnatomicRegion> region;
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) {
        // Reading the absent standard sequence has to succeed and leave the region null; only then
        // does the second read fill it from the private one.
        return file.ReadAnatomicRegion(Id::AnatomicRegionSequence, region, nullptr) && region.IsNull() &&
               file.ReadAnatomicRegion(Id::AnatomicRegionSequence_0009, region, nullptr);
    }));
    // The first of the two items is the one kept.
    EXPECT_EQ(Utf8(region.m_CodeValue), "T-D1213");

    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteAnatomicRegion(region, nullptr); }));
    // One item, as the region carried only one of the two codes.
    EXPECT_EQ(Items(target, Id::AnatomicRegionSequence), 1);
    EXPECT_FALSE(Has(target, Id::AnatomicRegionSequence_0009));

    // An empty but modified region is the sequence without items.
    AnatomicElementDataType<AnatomicRegion> empty;
    // Without this flag the empty region would not count as a value that was set.
    empty.SetModified(true);
    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteAnatomicRegion(empty, nullptr); }));
    // Zero and not -1: the sequence is present. A modified empty code list passed to WriteSequence
    // removes the attribute instead, so the two writers differ here.
    EXPECT_EQ(Items(target, Id::AnatomicRegionSequence), 0);
}

} // namespace
