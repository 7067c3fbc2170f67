// The image pixel module read from and written to files: its frame geometry, look-up tables,
// windows and the icon's own encoding.
#include "ModuleTestSupport.h"

#include "DataTypes/ImagePixelDataType.h"

namespace {

using namespace ModuleTest;

// GoogleTest builds a new fixture object for each test, so each test has a folder of its own.
class PixelModuleFiles : public ::testing::Test {
protected:
    ScopedTempDir folder;
};

// Fills the list by position, as multi-valued elements need it: Words({0, 0, 8}) gives the three
// values of a LUT descriptor, namely entry count, first mapped value and bits per entry.
CodecValue::IntList Words(std::initializer_list<int> values) {
    CodecValue::IntList words;
    unsigned int position = 0;
    for (const int value : values)
        words[position++].SetValue(value);
    return words;
}

// The entry count is an unsigned 16-bit number and cannot hold 65536, so DICOM writes that count
// as 0. The test goes from file to memory, back to a second file and into memory again, and checks
// the descriptor and the entries on both sides.
TEST_F(PixelModuleFiles, ALutDescriptorOfZeroEntriesMeansAFullWordRangeAndIsWrittenBackAsZero) {
    const std::string source = folder.File("lut.dcm");
    const std::string target = folder.File("lut-again.dcm");
    // 65536 entries of 8 bits, delivered as 16-bit words.
    std::string words(2 * 65536, '\0');
    // Each entry takes the low byte of its little-endian word and the high byte stays 0, so the
    // table has 131072 bytes. Entry 1 is 7; entry 65535 is 458745 & 0xFF, which is 249.
    for (std::size_t entry = 0; entry < 65536; ++entry)
        words[2 * entry] = char(entry * 7 & 0xFF);
    PointerDataType data(words);
    data.SetFromOW(true);
    ASSERT_TRUE(WriteModules(source, [&](ModuleAdapter& file) {
        // The writes are chained with &&, so the first one that fails ends the chain and fails the
        // assertion around it.
        std::unique_ptr<DicomDataElement> item = file.AddElement(Id::ModalityLUTSequence, nullptr, false, 0);
        return item &&
               file.WriteElementValue(Id::LUTDescriptor, Words({0, 0, 8}), ValueRepresentation::US, item.get()) &&
               file.WriteElementValue(Id::LUTData, data, item.get()) &&
               file.WriteElementValue(Id::ModalityLUTType, Text("HU"), item.get());
    }));

    ImagePixelDataType pixels;
    ASSERT_TRUE(ReadModules(source, [&](ModuleAdapter& file) {
        return file.ReadImagePixelModule(pixels, 0, 0, 1, TransferSyntax::ExplicitVRLittleEndian, nullptr);
    }));
    const LUTDataType& lut = pixels.m_ModalityLUT.m_LUT;
    EXPECT_EQ(lut.m_NumberOfEntries.GetValue(), 65536);
    EXPECT_EQ(lut.m_FirstMappedValue.GetValue(), 0);
    EXPECT_EQ(lut.m_BitsAllocated.GetValue(), 8);
    EXPECT_EQ(lut.m_BitsStored.GetValue(), 8);
    // Half the size of the source data: the reader has narrowed each word to one byte. Without
    // that, entries[1] would be the empty high byte of entry 0 instead of 7.
    ASSERT_EQ(lut.m_Data.GetSize(), 65536);
    const std::string entries = lut.m_Data.GetBytes();
    EXPECT_EQ(entries[1], char(7));
    EXPECT_EQ(entries[65535], char(65535 * 7 & 0xFF));

    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteImagePixelModule(pixels); }));
    CodecValue::IntList descriptor;
    ASSERT_TRUE(ReadModules(target, [&](ModuleAdapter& file) {
        // Reads the raw descriptor from the item, since the pixel module already turns the 0 into
        // 65536 and would hide what was written.
        FoundItem found = ItemOf(file, Id::ModalityLUTSequence, 0);
        return found.item && file.ReadElementValue(Id::LUTDescriptor, descriptor, found.item.get());
    }));
    ImagePixelDataType again;
    ASSERT_TRUE(ReadModules(target, [&](ModuleAdapter& file) {
        return file.ReadImagePixelModule(again, 0, 0, 1, TransferSyntax::ExplicitVRLittleEndian, nullptr);
    }));
    EXPECT_EQ(again.m_ModalityLUT.m_LUT.m_NumberOfEntries.GetValue(), 65536);
    // The source held one entry per word and the target holds one per byte, so the reader has to
    // accept both forms and give the same table.
    EXPECT_EQ(again.m_ModalityLUT.m_LUT.m_Data.GetBytes(), entries);
    ASSERT_EQ(descriptor.Count(), 3u);
    EXPECT_EQ(descriptor.GetValue(0).GetValue(), 0);
    EXPECT_EQ(descriptor.GetValue(2).GetValue(), 8);
    // These checks need dcmdump and are passed over where it is not installed; the checks above do
    // not depend on it.
    if (HaveTool("dcmdump")) {
        const std::vector<std::string> lines = DumpLinesOf(DumpLines(target), "(0028,3002)");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("US 0\\0\\8"), std::string::npos) << lines[0];
        // LUT data is US or OW, even for a table of bytes.
        const std::vector<std::string> data = DumpLinesOf(DumpLines(target), "(0028,3006)");
        ASSERT_EQ(data.size(), 1u);
        EXPECT_EQ(data[0].substr(0, 15), "(0028,3006) OW ");
        // The length that dcmdump prints is in bytes: 65536 entries of 8 bits are packed two to a
        // word instead of taking 131072 bytes.
        EXPECT_NE(data[0].find("# 65536,"), std::string::npos);
    }
}

// The lists use the DICOM backslash between values. An empty string means that the element is left
// out of the file, and an empty read list that no window may be made.
struct WindowCase {
    const char* what;
    const char* centres;
    const char* widths;
    std::vector<double> read; // the centres of the windows made
};

class Windows : public ::testing::TestWithParam<WindowCase> {};

// Lists of unequal length give no windows at all, not as many as could be paired: with centres
// 40\300 and the single width 400, even the first pair is dropped.
TEST_P(Windows, PairCentresWithWidthsOnlyWhenTheListsAreAsLong) {
    ScopedTempDir folder;
    const std::string path = folder.File("windows.dcm");
    Bytes body;
    // Looks at the first character, so an empty string skips the element.
    if (*GetParam().centres)
        Element(body, 0x0028, 0x1050, "DS", GetParam().centres);
    if (*GetParam().widths)
        Element(body, 0x0028, 0x1051, "DS", GetParam().widths);
    Element(body, 0x0028, 0x1055, "LO", "BONE\\SOFT");
    WriteFile(path, Part10(body.str()));
    ImagePixelDataType pixels;
    ASSERT_TRUE(ReadModules(path, [&](ModuleAdapter& file) {
        return file.ReadImagePixelModule(pixels, 0, 0, 1, TransferSyntax::ExplicitVRLittleEndian, nullptr);
    }));
    std::vector<double> centres;
    // The windows are keyed by index, so the centres come out in index order and can be compared
    // with the list of the case.
    for (const auto& entry : pixels.m_VOILUT.m_Windows.GetValues())
        centres.push_back(entry.second.m_Center.GetValue());
    EXPECT_EQ(centres, GetParam().read);
    // When no window is made the list must also stay unmodified, as if the file had held none of
    // these elements.
    EXPECT_EQ(pixels.m_VOILUT.m_Windows.IsModified(), !GetParam().read.empty());
    if (!GetParam().read.empty()) {
        EXPECT_EQ(Utf8(pixels.m_VOILUT.m_Windows.GetValue(0).m_Explanation), "BONE");
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, Windows,
                         ::testing::Values(WindowCase{"two centres one width", "40\\300", "400", {}},
                                           WindowCase{"two of each", "40\\300", "400\\1500", {40, 300}},
                                           WindowCase{"a centre without width", "40", "", {}}),
                         CaseName<WindowCase>);

TEST_F(PixelModuleFiles, WindowsAreWrittenAsCentresAndWidthsWithoutExplanations) {
    const std::string path = folder.File("written-windows.dcm");
    ImagePixelDataType pixels;
    // The indices leave a gap on purpose. A file holds plain lists without positions, so the
    // window at index 3 is written second and comes back at index 1 with its centre -600 and width
    // 1600.
    for (const auto& [index, centre, width] : std::vector<std::tuple<unsigned, double, double>>{{0, 40, 400}, {3, -600, 1600}}) {
        pixels.m_VOILUT.m_Windows[index].m_Center.SetValue(centre);
        pixels.m_VOILUT.m_Windows[index].m_Width.SetValue(width);
        pixels.m_VOILUT.m_Windows[index].m_Explanation = Text("W");
    }
    ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) { return file.WriteImagePixelModule(pixels); }));
    EXPECT_FALSE(Has(path, Id::WindowCenterAndWidthExplanation));
    ImagePixelDataType read;
    ASSERT_TRUE(ReadModules(path, [&](ModuleAdapter& file) {
        return file.ReadImagePixelModule(read, 0, 0, 1, TransferSyntax::ExplicitVRLittleEndian, nullptr);
    }));
    ASSERT_EQ(read.m_VOILUT.m_Windows.Count(), 2u);
    EXPECT_DOUBLE_EQ(read.m_VOILUT.m_Windows.GetValue(1).m_Center.GetValue(), -600);
    EXPECT_DOUBLE_EQ(read.m_VOILUT.m_Windows.GetValue(1).m_Width.GetValue(), 1600);
}

// A 2 x 3 image of the samples and bits, with or without a planar configuration, read with the flags.
struct FrameModeCase {
    const char* what;
    int samples;
    int planar; // -1: absent
    int bits;
    std::int32_t flags;
    bool read;
    int pitch; // 0: no frame read
    bool interleaved;
};

class FrameMode : public ::testing::TestWithParam<FrameModeCase> {};

// The elements are written one by one instead of through the module writer, so that a case can
// describe an image incompletely.
TEST_P(FrameMode, GivesTheFrameGeometryTheDescriptionCallsFor) {
    const FrameModeCase& c = GetParam();
    ScopedTempDir folder;
    const std::string path = folder.File("frames.dcm");
    // Two rows of three columns: 18 bytes for RGB at 8 bits, 12 for grey at 16. For 12 bits the
    // integer division gives 1 and so 6 bytes; the lower bound of 1 would matter below 8 bits.
    const int frameBytes = 2 * 3 * c.samples * std::max(c.bits / 8, 1);
    ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) {
        file.WriteElementValue(Id::SamplesPerPixel, NumberDataType<int>(c.samples), nullptr);
        file.WriteElementValue(Id::PhotometricInterpretation,
                               CodedStringDataType<PhotometricInterpretation::Enum>(
                                   c.samples == 3 ? PhotometricInterpretation::RGB : PhotometricInterpretation::Monochrome2),
                               nullptr);
        file.WriteElementValue(Id::Rows, NumberDataType<int>(2), nullptr);
        file.WriteElementValue(Id::Columns, NumberDataType<int>(3), nullptr);
        file.WriteElementValue(Id::BitsAllocated, NumberDataType<int>(c.bits), nullptr);
        file.WriteElementValue(Id::BitsStored, NumberDataType<int>(c.bits), nullptr);
        if (c.planar >= 0)
            file.WriteElementValue(Id::PlanarConfiguration, NumberDataType<int>(c.planar), nullptr);
        return file.WriteElementValue(Id::PixelData, PointerDataType(std::string(std::size_t(frameBytes), '\x5A')),
                                      nullptr);
    }));
    ImagePixelDataType pixels;
    const bool read = ReadModules(path, [&](ModuleAdapter& file) {
        return file.ReadImagePixelModule(pixels, c.flags, 0, 1, TransferSyntax::ExplicitVRLittleEndian, nullptr);
    });
    ASSERT_EQ(read, c.read);
    // Also holds for the cases that fail: the description has been read by the time the frames are
    // refused.
    EXPECT_EQ(pixels.m_Rows.GetValue(), 2);
    EXPECT_EQ(pixels.m_SamplesPerPixel.GetValue(), c.samples);
    if (!c.read)
        return;
    // A pitch of 0 in a case that reads means success without pixel data, so there is no geometry
    // left to check.
    EXPECT_EQ(pixels.m_Frames.GetFrameCount(), c.pitch == 0 ? 0u : 1u);
    if (c.pitch == 0)
        return;
    // The pitch is the bytes of one row: 3 columns x 3 samples = 9 when interleaved, 3 for a row
    // of a single plane, and 3 x 2 = 6 for grey words.
    EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), c.pitch);
    EXPECT_EQ(pixels.m_Frames.m_Interlacing.GetValue() == Interlacing::Interlaced, c.interleaved);
}

constexpr std::int32_t AllFrames = DicomFileDataAdapter::ReadAllFrames;

// The two cases without a planar configuration differ in their flags alone. The missing layout is
// an error when frames are asked for and does no harm when they are not.
INSTANTIATE_TEST_SUITE_P(
    Descriptions, FrameMode,
    ::testing::Values(FrameModeCase{"rgb_by_pixel_is_interleaved", 3, 0, 8, AllFrames, true, 9, true},
                      FrameModeCase{"rgb_by_plane_keeps_planes", 3, 1, 8, AllFrames, true, 3, false},
                      FrameModeCase{"rgb_without_planar_configuration_fails", 3, -1, 8, AllFrames, false, 0, false},
                      FrameModeCase{"rgb_without_planar_configuration_reads_no_frames_with_flags_0", 3, -1, 8, 0,
                                    true, 0, false},
                      FrameModeCase{"grey_words", 1, -1, 16, AllFrames, true, 6, false},
                      FrameModeCase{"bits_not_whole_bytes_fail", 1, -1, 12, AllFrames, false, 0, false},
                      FrameModeCase{"flags_0_read_no_pixel_data", 1, -1, 8, 0, true, 0, false}),
    CaseName<FrameModeCase>);

TEST_F(PixelModuleFiles, AnIconBesideAJpegImageIsStoredNative) {
    const std::string path = folder.File("icon.dcm");
    ImagePixelDataType icon;
    // This flag sends the module into the icon image sequence, where the check below looks for it,
    // instead of the top level.
    icon.m_Icon = true;
    PixelTest::Describe(icon, PixelTest::Grey(4, 4), Interlacing::Planar);
    const std::string samples = PixelTest::Pattern(16, 1, 8);
    PixelTest::AddFrame(icon.m_Frames, 0, samples);
    // Only the description of the main image is needed, to create the encoder; it gets no frames.
    ImagePixelDataType main;
    PixelTest::Describe(main, PixelTest::Grey(16, 16), Interlacing::Planar);

    for (const TransferSyntax::Enum syntax :
         {TransferSyntax::JPEGBaseline_Process1, TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14,
          TransferSyntax::JPEG2000ImageCompressionLosslessOnly}) {
        std::unique_ptr<DataTransformerEncoder> encoder = DataTransformerEncoder::Create(main, syntax);
        ASSERT_TRUE(encoder) << syntax;
        ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) {
            // The encoder is moved into the adapter and the local pointer is empty afterwards, so
            // each transfer syntax creates its own.
            file.UseEncoder(std::move(encoder));
            return file.WriteImagePixelModule(icon);
        }));
        PointerDataType stored;
        // Starts at the failing value, so the expectation below holds only if the lambda has
        // really looked at the icon's data.
        bool encapsulated = true;
        ASSERT_TRUE(ReadModules(path, [&](ModuleAdapter& file) {
            FoundItem found = ItemOf(file, Id::IconImageSequence, 0);
            if (!found.item)
                return false;
            std::unique_ptr<DicomDataElement> data = file.FindElement(Id::PixelData, found.item.get(), 0);
            encapsulated = data && file.IsEncapsulated(data.get());
            // Asks for as many bytes as the uncompressed icon has, 16 for 4 x 4 pixels of 8 bits,
            // and they must equal the samples unchanged.
            return file.ReadFrameBytes(Id::PixelData, 0, std::uint32_t(samples.size()), stored, found.item.get());
        })) << syntax;
        EXPECT_FALSE(encapsulated) << syntax;
        EXPECT_EQ(PixelTest::Bytes(stored), samples) << syntax;
        EXPECT_EQ(Items(path, Id::IconImageSequence), 1);
    }
}

} // namespace
