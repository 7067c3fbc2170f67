// Every writer of whole files in the foundations goes through the one writer of the platform layer: a
// target that is a symbolic link is written where it points and stays a link, the target keeps its
// mode, and a write that fails on the way leaves the old content whole and no temporary file behind.
#include "Bmp/NxImageCodecBmp.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Common/FileOutputDataStream.h"
#include "Common/SmartBuffer.h"
#include "DataSet/DataError.h"
#include "DataSet/DataErrors.h"
#include "DataSet/DicomServerDataSet.h"
#include "DataSet/ImplantDataSet.h"
#include "DataSet/MergeInstanceHierarchy.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/TransferDataSet.h"
#include "Dicom/NxImageCodecDicom.h"
#include "DicomFile/VantelDirDataAdapter.h"
#include "FileUtils/FileLogger.h"
#include "FileUtils/FileSystemAccess.h"
#include "Image/NxConvolutionKernel.h"
#include "Image/NxHistogram.h"
#include "Image/NxImage.h"
#include "Image/NxLut.h"
#include "Jpeg/NxImageCodecJpeg.h"
#include "Jpeg2000/NxImageCodecJpeg2000.h"
#include "JpegLs/NxImageCodecJpegLs.h"
#include "Png/NxImageCodecPng.h"
#include "Pnm/NxImageCodecPnm.h"
#include "Settings/Settings.h"
#include "Tiff/NxImageCodecTiff.h"
#include "Volume/CVolumeBuffer.h"
#include "Volume/NxVolume.h"
#include "Win32/FileReplace.h"
#include "Win32/RegistryKey.h"
#include "Win32/TemporaryFile.h"
#include "XmlCodec/DicomServerXmlDataAdapter.h"
#include "XmlCodec/ImplantXmlDataAdapter.h"
#include "XmlCodec/TransferSimpleXmlDataAdapter.h"
#include "Zip/ZipDataAdapter.h"
#include "Zip/ZipFunctions.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

// Writes the file at `path`; `variant` 0 and 1 give different content.
using Writer = std::function<bool(const std::string& path, int variant)>;

// One parameter of the suite: a writer of whole files with the names it runs under. The three
// tests reach the writer only through GetParam(), so a new kind of writer needs one function and
// one row in kWriters.
struct WriterCase {
    const char* name;
    // The file name the writer is given: some writers choose their own (the registry's hive).
    const char* fileName;
    // Called several times on one path within a test, so it has to replace or extend an existing
    // file. It must return false when the content did not reach the target, as the failure test
    // reads nothing but this result and the folder.
    Writer write;
};

// GoogleTest prints a parameter through this operator in its messages; without it the struct would
// show up as raw bytes.
std::ostream& operator<<(std::ostream& out, const WriterCase& c) {
    return out << c.name;
}

// Saves a 16 x 8 picture of eight-bit samples through the codec with the given id. A picture that
// cannot be created counts as a failed write.
bool SaveImage(int codecId, const std::string& path, int variant, unsigned channels = 1) {
    NxImage image;
    if (!image.Create(16, 8, channels, 8))
        return false;
    // The cast wraps at 256: the last sample of plane 0 is 15 * 13 + 7 * 7 = 244 for variant 0 and
    // 344 - 256 = 88 for variant 1. The shift of 100 is no multiple of 256, so the two variants
    // differ in every sample before encoding and also after a lossy codec.
    for (unsigned c = 0; c < channels; ++c)
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                image.GetPlane(static_cast<int>(c))[y * image.GetPitch() + x] =
                    static_cast<unsigned char>(x * 13 + y * 7 + c * 50 + variant * 100);
    // The looked-up codec is used at once, so it has to be registered by then; SetUpTestSuite does
    // that before the first test.
    return NxImageCodecFromId(codecId)->Save(image, path, nullptr, nullptr, 0);
}

// Binds a codec and a channel count into a Writer. The capture is by value because the writer
// lives on in kWriters after this call has returned.
Writer ImageWriter(int codecId, unsigned channels = 1) {
    return [=](const std::string& path, int variant) { return SaveImage(codecId, path, variant, channels); };
}

// The largest sample is 100 + 20 + 3 + 1000 = 1123, so no value wraps in its 16 bits. The row
// offset is added before the cast to 16-bit samples; adding it after the cast would step twice as
// far.
bool SaveRawVolume(const std::string& path, int variant) {
    NxVolume volume;
    if (!volume.Create(4, 3, 2, 12, true, 0, true))
        return false;
    for (int z = 0; z < volume.depth; ++z)
        for (int y = 0; y < volume.height; ++y)
            for (int x = 0; x < volume.width; ++x)
                reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z) + y * volume.rowPitch)[x] =
                    static_cast<uint16_t>(100 * z + 10 * y + x + variant * 1000);
    return volume.Save(path, 0);
}

// The variants differ by one in each sample, from 0 to 3024 against 1 to 3025, which is enough for
// the content comparison because the samples are stored as whole numbers.
bool SaveVolFile(const std::string& path, int variant) {
    CVolumeBuffer volume({5, 3, 4}, 2, 16, false);
    for (int z = 0; z < 4; ++z)
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x)
                reinterpret_cast<uint16_t*>(volume.GetSlicePointer(z) + y * volume.rowPitch)[x] =
                    static_cast<uint16_t>(1000 * z + 10 * y + x + variant);
    return volume.SaveVol(path);
}

// The value stored is 1 or 2. Sync gives the result, since setting a value alone does not tell
// whether the file was written.
bool SaveIni(const std::string& path, int variant) {
    Vantel::Settings settings(path);
    settings.SetValue("group/value", static_cast<int32_t>(variant + 1));
    return settings.Sync();
}

// The registry writes the hive of the folder its environment names.
bool SaveRegistry(const std::string& path, int variant) {
    // Only the folder of `path` is passed on; the file name is the registry's own choice. The row
    // in kWriters therefore has to carry exactly that name, or the tests would look at a file
    // nobody wrote.
    setenv("ORVANE_REGISTRY_USER_DIR", Platform::Win32::FolderOf(path).c_str(), 1);
    Platform::Win32::RegistryKey key;
    const uint32_t value = static_cast<uint32_t>(variant + 1);
    // The value is set only once the key was created. The result is kept in a variable so that the
    // environment is cleared on failure as well, and later cases do not run with this folder.
    const bool stored =
        key.Create(Platform::Win32::RegistryKey::Root(Platform::Win32::RegistryRoot::CurrentUser),
                   u"Software\\Test", Platform::Win32::RegistryRead | Platform::Win32::RegistryWrite) ==
            Platform::Win32::RegistryStatus::Success &&
        key.SetValue(u"n", Platform::Win32::RegistryType::Dword, &value, 4) ==
            Platform::Win32::RegistryStatus::Success;
    unsetenv("ORVANE_REGISTRY_USER_DIR");
    return stored;
}

// Entry 3 becomes 200 or 201, and a failure in any of the three steps makes the write fail.
bool SaveLut(const std::string& path, int variant) {
    NxLut lut;
    return lut.Create(8, 8, 1, true) && lut.SetValue(3, 200 + variant, 0) && lut.Save(path);
}

bool SaveHistogram(const std::string& path, int variant) {
    NxHistogram histogram;
    return histogram.Create(8, 1) && histogram.SetBin(5, static_cast<uint32_t>(7 + variant), 0) &&
           histogram.Save(path);
}

// Here the variants differ in shape: the kernel is created as 3 by 3 or as 5 by 3, with the
// coefficients left as Create made them.
bool SaveKernel(const std::string& path, int variant) {
    NxConvolutionKernel kernel;
    return kernel.Create(3 + 2 * variant, 3) && kernel.Save(path);
}

// The day-file logger packs each old day file into an archive of its own; packing into an existing
// archive adds to it.
bool SaveLogArchive(const std::string& path, int variant) {
    // The day file lies in the folder whose entries the tests compare, so it has to be gone again
    // before returning, whether or not the packing succeeded. That is why the result waits in a
    // variable.
    const std::string dayFile = Platform::Win32::FolderOf(path) + "/day_" + std::to_string(variant) + ".log";
    WriteFile(dayFile, "entry " + std::to_string(variant) + "\n");
    const bool packed = Foundations::TraceLog::FileLogger::PackFile(path, dayFile);
    ::unlink(dayFile.c_str());
    return packed;
}

// Sixty-four bytes counting up from the variant, so the second content is the first one shifted by
// one.
bool SaveDataBuffer(const std::string& path, int variant) {
    Orvane::DataModule::SmartBuffer buffer;
    uint8_t* bytes = buffer.Resize(64);
    if (bytes == nullptr)
        return false;
    for (uint32_t i = 0; i < 64; ++i)
        bytes[i] = static_cast<uint8_t>(i + variant);
    return buffer.SaveToFile(path);
}

bool SaveXmlDocument(const std::string& path, int variant) {
    return FileSystemAccess::Write(wxFileName(wxString::FromUTF8(path)),
                                   Portability::XmlStream("<a n=\"" + std::to_string(variant) + "\"/>"));
}

// The data module's DICOM file stream puts a whole file in place when it is closed.
bool SaveDicomStream(const std::string& path, int variant) {
    // Close is part of the result: a stream whose writes succeed can still fail when the file is
    // put in place, and leaving Close out would hide that from the failure test.
    Orvane::DataModule::FileOutputDataStream stream(path);
    const std::string bytes = "DICM stream " + std::to_string(variant);
    return stream.Open() && stream.Write(bytes.data(), static_cast<int64_t>(bytes.size())) && stream.Close();
}

// The data-error report beside a file read; reports are written only while the environment asks.
bool SaveDataErrorReport(const std::string& path, int variant) {
    // One error whose second argument is 1 or 2 makes the reports differ. The switch in the
    // environment is cleared before returning, on failure too, so that other cases write no
    // reports.
    Orvane::DataModule::DataErrors errors;
    errors.Add(std::make_unique<Orvane::DataModule::DataError>(1, 1 + variant));
    setenv("DataModuleLogError", "1", 1);
    const bool written = errors.WriteReportFile(path, "\n", ";");
    unsetenv("DataModuleLogError");
    return written;
}

// A DICOMDIR listing nothing; each carries a new SOP instance UID of its own.
bool SaveDicomDir(const std::string& path, int) {
    // The variant is left unnamed because two runs differ anyway, through the new identifier.
    Orvane::DataModule::DataCollection<Orvane::DataModule::InstanceDataRow*> none;
    return Orvane::DataModule::DataAdapterModule::DicomCodecModule::VantelDirDataAdapter(path)
        .WriteDicomDirFromRows(none);
}

// An instance package of a presentation state whose custom data differs by variant.
bool SaveInstancePackage(const std::string& path, int variant) {
    using namespace Orvane::DataModule;
    // The merge comes first and gathers the rows into `instances`; the package is written from the
    // first of them. When the merge fails the chain stops and no file is touched.
    const SOPClass::Enum sopClass = SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass;
    PatientDataSet dataSet;
    InstanceDataRow* instance = dataSet.NewInstanceRow(sopClass);
    instance->m_CustomData["item"].AssignBytes("variant " + std::to_string(variant));
    DataCollection<InstanceDataRow*> instances;
    return DataAdapterModule::MergeInstanceHierarchy(dataSet, instances, dataSet.NewPatientRow(),
                                                     dataSet.NewStudyRow(), dataSet.NewSeriesRow(sopClass),
                                                     dataSet.NewEquipmentRow(sopClass), instance, 0) &&
           DataAdapterModule::ZipModule::ZipDataAdapter().WriteInstance(instances.GetFirst(), path, nullptr,
                                                                        nullptr);
}

// Each entry added to an archive rewrites it whole.
bool SaveZipEntry(const std::string& path, int variant) {
    // The entry's name depends on the variant too, so writing variant 1 after variant 0 adds
    // entry1 beside entry0 and the archive's bytes change.
    const std::string bytes = "entry " + std::to_string(variant);
    return Orvane::DataModule::DataAdapterModule::ZipModule::AddZipEntry(path, bytes.data(), bytes.size(),
                                                                         "entry" + std::to_string(variant));
}

// A list with one server, whose called port is 104 or 105.
bool SaveDicomServerList(const std::string& path, int variant) {
    Orvane::DataModule::DicomServerDataSet servers;
    Orvane::DataModule::DicomServerDataRow* server = servers.NewDicomServerRow();
    server->GetDicomServer().CalledPortNumber.SetValue(104 + variant);
    return servers.AddDicomServer(server) &&
           Orvane::DataModule::DataAdapterModule::XmlCodecModule::DicomServerXmlDataAdapter(path).Update(
               servers);
}

// A new transfer of the queue is written to the request file its document path names.
bool SaveTransferRequest(const std::string& path, int variant) {
    using namespace Orvane::DataModule;
    // One CT instance with its patient, study, series and equipment rows forms the transfer. The
    // adapter gets no path of its own: the target travels in DocumentPath, so that has to be set
    // before Update.
    TransferDataSet set;
    InstanceDataRow* instance = set.NewInstanceRow(SOPClass::CTImageStorage);
    DataCollection<InstanceDataRow*> instances;
    instances.Add(instance);
    TransferDataRow* transfer = set.NewTransferRow();
    transfer->Description.SetValue("variant " + std::to_string(variant));
    transfer->DocumentPath.SetValue(path);
    return set.AddTransfer(set.NewPatientRow(), set.NewStudyRow(), set.NewSeriesRow(SOPClass::CTImageStorage),
                           set.NewEquipmentRow(SOPClass::CTImageStorage), instances, transfer,
                           set.NewDestinationRow(DestinationType::FileRepository)) &&
           DataAdapterModule::XmlServicesModule::TransferSimpleXmlDataAdapter().Update(set);
}

// The same name serves for the three text fields and the same measure, 10 or 11, for the three
// sizes; status and colours stay unset.
bool SaveImplantCatalogue(const std::string& path, int variant) {
    Orvane::DataModule::ImplantDataSet implants;
    Orvane::DataModule::WStringDataType name;
    name.SetValue("model " + std::to_string(variant));
    Orvane::DataModule::NumberDataType<double> measure;
    measure.SetValue(10.0 + variant);
    Orvane::DataModule::NumberDataType<unsigned char> colour;
    Orvane::DataModule::WStringDataType status;
    return implants.AddImplant(name, name, name, measure, measure, measure, status, colour, colour, colour) &&
           Orvane::DataModule::DataAdapterModule::XmlCodecModule::ImplantXmlDataAdapter(path).Update(
               implants);
}

// The first column becomes the last part of the test names, so it has to be unique and made of
// letters and digits. The second column decides the target's name within the temporary folder.
const WriterCase kWriters[] = {
    {"Jpeg", "image.jpg", ImageWriter(NxImageCodecId_JPEG)},
    {"Jpeg2000", "image.jp2", ImageWriter(NxImageCodecId_JPEG2000)},
    {"JpegLs", "image.jls", ImageWriter(NxImageCodecId_JPEGLS)},
    {"Tiff", "image.tif", ImageWriter(NxImageCodecId_TIFF)},
    {"Png", "image.png", ImageWriter(NxImageCodecId_PNG)},
    {"Bmp", "image.bmp", ImageWriter(NxImageCodecId_BMP, 3)},
    {"Pnm", "image.pgm", ImageWriter(NxImageCodecId_PNM)},
    {"Dicom", "image.dcm", ImageWriter(NxImageCodecId_DICOM)},
    {"RawVolume", "volume.raw", SaveRawVolume},
    {"VolFile", "volume.vol", SaveVolFile},
    {"Ini", "settings.ini", SaveIni},
    {"Registry", "HKEY_CURRENT_USER.reg", SaveRegistry},
    {"Lut", "table.lut", SaveLut},
    {"Histogram", "counts.his", SaveHistogram},
    {"Kernel", "filter.ker", SaveKernel},
    {"LogArchive", "day.zip", SaveLogArchive},
    {"DataBuffer", "data.dcm", SaveDataBuffer},
    {"XmlDocument", "document.xml", SaveXmlDocument},
    {"DicomStream", "stream.dcm", SaveDicomStream},
    {"DataErrorReport", "image.dcm.log", SaveDataErrorReport},
    {"DicomDir", "DICOMDIR", SaveDicomDir},
    {"InstancePackage", "instance.zip", SaveInstancePackage},
    {"ZipEntry", "entries.zip", SaveZipEntry},
    {"DicomServerList", "servers.xml", SaveDicomServerList},
    {"TransferRequest", "request.xml", SaveTransferRequest},
    {"ImplantCatalogue", "implants.xml", SaveImplantCatalogue},
};

// Names only, without descending into subfolders. They are sorted because the iteration order of a
// directory is unspecified, and two listings are compared as they stand.
std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// lstat looks at the link itself; stat would follow it and never report a link.
bool IsLink(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

// Permission bits together with set-user-ID, set-group-ID and sticky. A file that cannot be read
// gives 0, which cannot pass for the 0640 the test expects.
unsigned ModeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// GoogleTest makes a new fixture object for each test, so every combination of test and writer
// starts in a temporary folder of its own.
class WholeFileWriter : public testing::TestWithParam<WriterCase> {
protected:
    // Runs once before the first test of the suite, as the codecs are registered for the whole
    // process and not for one test.
    static void SetUpTestSuite() {
        NxCodecJpegRegister();
        NxCodecJpeg2000Register();
        NxCodecJpegLsRegister();
        NxCodecTiffRegister();
        NxCodecPngRegister();
        NxCodecBmpRegister();
        NxCodecPnmRegister();
        NxCodecDicomRegister();
    }

    std::string Target() const { return m_Dir.File(GetParam().fileName); }

    ScopedTempDir m_Dir;
};

TEST_P(WholeFileWriter, WritesWhereALinkPointsAndKeepsTheLink) {
    ASSERT_EQ(::mkdir(m_Dir.File("real").c_str(), 0755), 0);
    // The real file has the same name as the link, one folder further down. A writer that picks
    // its own file name therefore finds the right one in both folders.
    const std::string real = m_Dir.File(std::string("real/") + GetParam().fileName);
    ASSERT_TRUE(GetParam().write(real, 0));
    ASSERT_EQ(::symlink(real.c_str(), Target().c_str()), 0);
    // A first write through the link makes what a writer keeps beside its file (a lock file).
    ASSERT_TRUE(GetParam().write(Target(), 0));
    // The snapshots are taken after the first write through the link, so that side files made by
    // it do not count as leftovers below.
    const std::string old = ReadFile(real);
    const std::vector<std::string> linkFolder = Entries(m_Dir.Path());
    const std::vector<std::string> realFolder = Entries(m_Dir.File("real"));

    // The three kinds of check belong together: the link is still a link, the file behind it has
    // new content, and neither folder has gained or lost an entry, which would show a stray
    // temporary file.
    ASSERT_TRUE(GetParam().write(Target(), 1));
    EXPECT_TRUE(IsLink(Target()));
    EXPECT_NE(ReadFile(real), old);
    EXPECT_EQ(Entries(m_Dir.Path()), linkFolder);
    EXPECT_EQ(Entries(m_Dir.File("real")), realFolder);
}

// A second write makes what a writer keeps beside its file (the backup of the file it replaced).
TEST_P(WholeFileWriter, KeepsTheModeOfTheFileItReplaces) {
    ASSERT_TRUE(GetParam().write(Target(), 0));
    ASSERT_TRUE(GetParam().write(Target(), 0));
    // A mode that a newly made file would hardly have by itself: 0600 is usual for temporary files
    // and 0644 under the common umask. Passing therefore needs the old mode to be carried over.
    ASSERT_EQ(::chmod(Target().c_str(), 0640), 0);
    const std::string old = ReadFile(Target());
    const std::vector<std::string> folder = Entries(m_Dir.Path());

    // The content has to change as well, or a writer that did nothing would keep the mode and
    // pass.
    ASSERT_TRUE(GetParam().write(Target(), 1));
    EXPECT_EQ(ModeOf(Target()), 0640u);
    EXPECT_NE(ReadFile(Target()), old);
    EXPECT_EQ(Entries(m_Dir.Path()), folder);
}

// The failure comes in turn while the bytes go to disk (a full disk) and when the finished file is
// moved over the target.
TEST_P(WholeFileWriter, FailureOnTheWayLeavesTheOldFileWholeAndNoTemporaryFile) {
    ASSERT_TRUE(GetParam().write(Target(), 0));
    ASSERT_TRUE(GetParam().write(Target(), 0));
    const std::string old = ReadFile(Target());
    const std::vector<std::string> folder = Entries(m_Dir.Path());

    // The capacity hook holds for the whole process. It answers 0 for any file and size, so not
    // one byte can be written; the former hook is kept to be put back.
    const Platform::Win32::TemporaryFile::WriteCapacity previousCapacity =
        Platform::Win32::TemporaryFile::SetWriteCapacity(
            [](const std::string&, size_t) { return size_t(0); });
    // EXPECT and not ASSERT: a failed ASSERT would leave the test here, with the full disk still
    // in force for the tests that follow.
    EXPECT_FALSE(GetParam().write(Target(), 1)) << "full disk";
    Platform::Win32::TemporaryFile::SetWriteCapacity(previousCapacity);
    EXPECT_EQ(ReadFile(Target()), old) << "full disk";
    EXPECT_EQ(Entries(m_Dir.Path()), folder) << "full disk";

    // Now the bytes reach the temporary file and only the last step fails, in the manner of rename
    // itself: -1 with errno set. This covers the clean-up of a finished temporary file.
    const Platform::Win32::RenameFunction previousRename =
        Platform::Win32::SetRenameFunction([](const char*, const char*) {
            errno = EIO;
            return -1;
        });
    EXPECT_FALSE(GetParam().write(Target(), 1)) << "failed rename";
    // The real rename comes back before the checks, again so that nothing later runs with the
    // failing one.
    Platform::Win32::SetRenameFunction(previousRename);
    EXPECT_EQ(ReadFile(Target()), old) << "failed rename";
    EXPECT_EQ(Entries(m_Dir.Path()), folder) << "failed rename";
}

// Runs the three tests for each of the 26 rows, 78 in all, under names such as
// EveryWriter/WholeFileWriter.KeepsTheModeOfTheFileItReplaces/Png.
INSTANTIATE_TEST_SUITE_P(EveryWriter, WholeFileWriter, testing::ValuesIn(kWriters),
                         [](const testing::TestParamInfo<WriterCase>& info) { return info.param.name; });

} // namespace
