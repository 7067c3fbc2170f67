// Loads a volume through the volume reader as the viewer does, with a progress bar on the terminal,
// then prints the volume's description and the load time:
//   load-volume <folder of DICOM files | file...>
#include "SliceVolume.h"

#include "VolumeLoading/DCMReader.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"
#include "VolumeLoading/VeloVolumeDescription.h"
#include "VolumeLoading/VolumeMessageChannel.h"
#include "Volume/VolumeDataSetHelper.h"

#include "DicomFile/VantelFileDataAdapter.h"
#include "Win32/ProcessHeap.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The 3D object of this program: it keeps the voxels and the description.
class LoadedVolume : public SliceVolume {
public:
    // Replaces the base's version, which drops the description. A copy is kept because Print runs
    // after the reader has finished.
    bool SetDescription(const VeloVolumeDescription& description) override {
        m_Description = description;
        return true;
    }

    // Call it only after a successful load: the sizes come from what AllocateVolume stored in the
    // base, the rest from the description copied by SetDescription.
    void Print(double seconds) const {
        const VeloVolumeDescription& d = m_Description;
        std::printf("Volume        %d x %d x %d, %d bits %s\n", m_Width, m_Height, m_Depth, m_Bits,
                    m_Signed ? "signed" : "unsigned");
        std::printf("Voxel size    %.3f x %.3f x %.3f mm\n", d.columnSpacing, d.rowSpacing, d.sliceThickness);
        std::printf("Patient       %s (%s)\n", d.patientName.c_str(), d.patientId.c_str());
        std::printf("Study         %s %s\n", d.studyDateTime.c_str(), d.studyDescription.c_str());
        std::printf("Series        %s\n", d.seriesUid.c_str());
        std::printf("Equipment     %s %s\n", d.manufacturer.c_str(), d.modelName.c_str());
        std::printf("Region        %s\n", d.anatomicRegion.c_str());
        std::printf("Position      %.2f %.2f %.2f\n", d.position[0], d.position[1], d.position[2]);
        std::printf("Window        %.0f / %.0f, rescale %.1f x + %.1f\n", d.windowCenter, d.windowWidth,
                    d.rescaleSlope, d.rescaleIntercept);
        // The product is taken in size_t, and a slice counts two bytes per voxel whatever m_Bits
        // says: 512 x 512 x 400 gives 524288 * 400 bytes, printed as 200.0 MB.
        std::printf("Memory        %.1f MB of voxels\n", m_SliceBytes * m_Depth / 1048576.0);
        std::printf("Load time     %.3f s\n", seconds);
    }

private:
    VeloVolumeDescription m_Description;
};

// Status messages as one line on the terminal: the stage and a bar of its progress.
class TerminalProgress : public VolumeMessageChannel {
public:
    TerminalProgress() : m_Installation(Install(this)) {}
    // The newline ends the line that Show keeps rewriting, so what main prints next starts on a
    // line of its own.
    ~TerminalProgress() override {
        m_Installation.Release();
        std::fprintf(stderr, "\n");
    }
    void Post(const VeloMessage& message) override { Show(message); }
    void Dispatch(VeloMessage& message) override { Show(message); }

private:
    // Redraws the line in place: the carriage return goes back to its start and no newline is
    // written until the destructor.
    void Show(const VeloMessage& message) {
        // Progress is a fraction; a negative one means the amount is unknown and becomes -1.
        // Otherwise it is rounded to the nearest percent: 0.456 gives 46.
        const int percent = message.GetProgress() < 0 ? -1 : static_cast<int>(message.GetProgress() * 100.0 + 0.5);
        // Messages that would draw the same line again are dropped, so frequent posts within one
        // percent cost no terminal output.
        if (message.GetText() == m_Text && percent == m_Percent)
            return;
        m_Text = message.GetText();
        m_Percent = percent;
        const int width = 40;
        std::string bar(width, ' ');
        // Integer division rounds down, so the bar is full only at 100: 46 percent fills 46 * 40 /
        // 100 = 18 of the 40 places.
        const int filled = percent < 0 ? 0 : percent * width / 100;
        for (int i = 0; i < filled; ++i)
            bar[static_cast<std::size_t>(i)] = '#';
        // The five trailing blanks are as wide as the percentage in the other format, so they wipe
        // one left over from the stage before.
        if (percent < 0)
            std::fprintf(stderr, "\r%-24s [%s]     ", m_Text.c_str(), bar.c_str());
        else
            std::fprintf(stderr, "\r%-24s [%s] %3d%%", m_Text.c_str(), bar.c_str(), percent);
        std::fflush(stderr);
    }
    std::string m_Text;
    // Neither a percentage nor the -1 of unknown progress, so the first message is drawn even if
    // its text is empty.
    int m_Percent = -2;
    // Declared last and so initialised last: the text and the percentage are ready by the time
    // Install receives this object.
    Orvane::ServiceToken m_Installation;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: load-volume <folder of DICOM files | file...>\n");
        return 2;
    }
    Platform::Win32::ConfigureProcessHeap();
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    std::vector<std::string> files;
    std::error_code error;
    // The overload with an error code returns false for a missing path instead of throwing, so
    // such a path goes on as a file name and the load reports the failure. With two or more
    // arguments each is taken as a file.
    if (argc == 2 && std::filesystem::is_directory(argv[1], error)) {
        Orvane::DataModule::DataAdapterModule::VolumeDataSetHelper::ListDicomFiles(argv[1], files);
    } else {
        for (int i = 1; i < argc; ++i)
            files.push_back(argv[i]);
    }
    LoadedVolume volume;
    VeloCore::DCMReader reader;
    bool loaded = false;
    // Started after the files are listed, so the printed time leaves out the directory scan.
    const auto start = std::chrono::steady_clock::now();
    {
        // The inner block destroys the progress display before the result or the error is printed.
        TerminalProgress progress;
        loaded = reader.Load(&volume, files);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!loaded) {
        std::fprintf(stderr, "load-volume: the volume could not be read (status %d)\n", reader.GetStatus());
        return 1;
    }
    volume.Print(seconds);
    return 0;
}
