// The print application of our own, which the viewer starts on a print command file (settings
// "FilmComposer", "InstallDir" and "Target"):
//   film-composer --Language=<name> --CommandFile=<file>
// Reads the command file (the template, the images with their overlay files, what may be deleted) and
// checks that the template, every image and every overlay file can be read whole (every frame of an
// image decoded from its own data, none cut short or holding data its decoder finds corrupt); then puts
// the images with their overlays into the film composer's image pool, fills the template's image frames
// with them (by the image type a frame names, else in turn, a sheet more for each page of images a
// frame holds beyond its first, the frames of a page beyond the print's images left out) and prints the
// pages through the toolkit's print dialog, whose file printer writes a PDF. Once the job has ended,
// printed or not, it deletes what the command allows and nothing else. Whatever cannot be read is named
// on the standard error and, where there is a display, in a message box; nothing is printed or deleted
// then. Exit status: 0 printed, 1 cancelled in the print dialog, 2 a command file missing, unreadable or
// malformed, 3 a template that cannot be read, 4 an image or an overlay file that cannot be read, 5 no
// display for the print dialog, 6 a job that failed.
#include "FilmComposer/PrintCommand.h"

#include "App/Start/ApplicationStartUp.h"
#include "Art/ArtProvider.h"
#include "Codec/NxDecoderWarnings.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/ImageType.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FcLib/Data/ConverterTools.h"
#include "FcLib/Data/DataObjectPool.h"
#include "FcLib/Data/ImageLoader.h"
#include "FcLib/Data/XMLOverlayReader.h"
#include "FcLib/Printing/PrintEntry.h"
#include "FcLib/Printing/TemplateFile.h"
#include "Image/NxImage.h"
#include "Win32/MessageBox.h"
#include "Support/ProgramLog.h"
#include "Win32/ProcessHeap.h"
#include "Windows/MessageDialog.h"
#include "XmlCodec/VantelTiXmlDocument.h"

#include <tinyxml.h>
#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Platform::FilmComposer::CommandImage;
using Platform::FilmComposer::PrintCommand;

enum Status : int {
    Printed = 0,
    Cancelled = 1,
    BadCommand = 2,
    BadTemplate = 3,
    BadImage = 4,
    NoDisplay = 5,
    JobFailed = 6,
};

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// The reason a file cannot be opened for reading, or empty when it can: a regular file this process
// may read.
std::string UnreadableFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::strerror(errno);
    if (!S_ISREG(status.st_mode))
        return "it is no regular file";
    if (::access(path.c_str(), R_OK) != 0)
        return std::strerror(errno);
    return std::string();
}

// Why the image cannot be printed, or empty: a DICOM image every frame of which its own data decode
// whole, the decoder meeting no corrupt data, or a picture the codecs read. The pool would put a blank,
// another frame or what the decoder made up around the missing data in the place of one that does not.
std::string UnreadableImage(const std::string& path) {
    if (std::string reason = UnreadableFile(path); !reason.empty())
        return reason;
    if (!DicomImageLoader::IsDicomFile(path)) {
        const auto none = std::make_shared<NxImage>();
        const std::shared_ptr<NxImage> picture = FcLib::ImageLoader::LoadImage(path, 0, none);
        if (picture == none || picture == nullptr || picture->width == 0 || picture->height == 0)
            return "it is neither a DICOM image nor a picture file";
        return std::string();
    }
    FcLib::ImageDataInfo info;
    int columns = 0, rows = 0;
    if (!FcLib::ReadImageInfo(wxString::FromUTF8(path), info, columns, rows))
        return "it is a DICOM file without an image that can be read";
    const int frames = std::max(info.m_FrameCount, 1);
    for (int frame = 0; frame < frames; ++frame) {
        NxImage picture;
        std::string failure;
        const NxDecoderWarningWatch warnings;
        const bool loaded = DicomImageLoader::LoadFile(path, picture, static_cast<unsigned>(frame), 0, false, nullptr,
                                                       nullptr, DicomImageLoader::ReadOneFrame, &failure);
        const std::string which = "its frame " + std::to_string(frame + 1) + " of " + std::to_string(frames);
        if (!loaded || picture.width == 0 || picture.height == 0)
            return which + " cannot be decoded" + (failure.empty() ? std::string() : " (" + failure + ")");
        if (warnings.Count() > 0)
            return which + " does not decode whole (" + warnings.First() + ")";
    }
    return std::string();
}

std::string UnreadableOverlay(const std::string& path) {
    if (std::string reason = UnreadableFile(path); !reason.empty())
        return reason;
    const FcLib::XMLOverlayReader reader(path);
    return reader.IsLoaded() ? std::string() : "it is no overlay document of drawings";
}

// Why the template cannot be printed, or empty; the document read from it.
std::string UnreadableTemplate(const std::string& path,
                               Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument& document) {
    if (std::string reason = UnreadableFile(path); !reason.empty())
        return reason;
    if (!FcLib::ReadTemplateFile(path, document))
        return std::string("it is not well-formed XML") +
               (document.ErrorDesc() != nullptr && *document.ErrorDesc() != '\0'
                    ? " (" + std::string(document.ErrorDesc()) + ")"
                    : std::string());
    // The film composer makes a page of every child "page" of the document's first element.
    const TiXmlElement* root = document.FirstChildElement();
    for (const TiXmlElement* child = root != nullptr ? root->FirstChildElement() : nullptr; child != nullptr;
         child = child->NextSiblingElement())
        if (::strcasecmp(child->Value(), "page") == 0)
            return std::string();
    return "it holds no page";
}

// What the command allows deleted, now that the job has ended; a file that is no longer a regular
// file is left.
void DeleteAllowed(const PrintCommand& command) {
    for (const std::string& file : Platform::FilmComposer::DeletableFiles(command)) {
        struct stat status {};
        if (::lstat(file.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) {
            std::cerr << "film-composer: " << Quoted(file) << " is not deleted: it is no regular file" << std::endl;
            continue;
        }
        if (::unlink(file.c_str()) != 0)
            std::cerr << "film-composer: " << Quoted(file) << " cannot be deleted: " << std::strerror(errno)
                      << std::endl;
    }
}

// The toolkit brought up for the print dialog and the message boxes, with the suite's art and images;
// false without a display.
class Toolkit {
public:
    Toolkit(int& argc, char** argv) : m_Started(Start(argc, argv)) {
        if (!m_Started)
            return;
        wxLog::EnableLogging(false);
        wxInitAllImageHandlers();
        m_Art = new VantelGUIFramework::Managers::ArtProvider;
        wxArtProvider::Push(m_Art);
        m_Boxes = std::make_unique<VantelGUIFramework::Advanced::MessageDialogHandler>();
    }
    ~Toolkit() {
        if (!m_Started)
            return;
        m_Boxes.reset();
        wxArtProvider::Delete(m_Art);
        wxEntryCleanup();
    }
    Toolkit(const Toolkit&) = delete;
    Toolkit& operator=(const Toolkit&) = delete;

    bool IsStarted() const { return m_Started; }

private:
    // A GUI application object (without one the toolkit starts no display) whose traits keep every
    // record of the toolkit's log, the loader thread's too, out of a box of its own.
    static bool Start(int& argc, char** argv) {
        wxApp::SetInstance(new VantelGUIFramework::Support::ProgramApp);
        return wxEntryStart(argc, argv);
    }

    bool m_Started;
    wxArtProvider* m_Art = nullptr;
    std::unique_ptr<VantelGUIFramework::Advanced::MessageDialogHandler> m_Boxes;
};

// Told on the standard error, and to the user in a box where the toolkit could start.
int Refuse(int status, const std::string& message, const Toolkit* toolkit) {
    std::cerr << "film-composer: " << message << std::endl;
    if (toolkit != nullptr && toolkit->IsStarted())
        Platform::Win32::ShowMessageBox("Nothing was printed: " + message + ".", "Print");
    return status;
}

// The value of the option ("--CommandFile=<file>"), a pair of double quotes around it taken off.
bool OptionValue(const std::string& argument, const std::string& option, std::string& value) {
    if (argument.rfind(option, 0) != 0)
        return false;
    value = argument.substr(option.size());
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return true;
}

// What cannot be read, with the status it ends with; empty when the job can run.
struct Check {
    int status = Printed;
    std::string message;
};

Check CheckCommand(int argc, char** argv, PrintCommand& command,
                   Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument& document) {
    std::string commandFile;
    bool given = false;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (OptionValue(argv[i], "--CommandFile=", value)) {
            commandFile = value;
            given = true;
        }
    }
    if (!given || commandFile.empty())
        return {BadCommand, "no command file was given (--CommandFile=<file>)"};
    std::string error;
    if (!Platform::FilmComposer::ReadPrintCommandFile(commandFile, command, error))
        return {BadCommand, "the command file " + Quoted(commandFile) + " cannot be read: " + error};
    if (const std::string reason = UnreadableTemplate(command.templatePath, document); !reason.empty())
        return {BadTemplate, "the template " + Quoted(command.templatePath) + " cannot be read: " + reason};
    Velo::RegisterCodecsAndAdapters();
    for (const CommandImage& image : command.images) {
        if (const std::string reason = UnreadableImage(image.image); !reason.empty())
            return {BadImage, "the image " + Quoted(image.image) + " cannot be read: " + reason};
        if (image.overlay.empty())
            continue;
        if (const std::string reason = UnreadableOverlay(image.overlay); !reason.empty())
            return {BadImage, "the overlay file " + Quoted(image.overlay) + " of the image " + Quoted(image.image) +
                                  " cannot be read: " + reason};
    }
    return {};
}

// Whether the frame element of a page takes an image of the print: a frame of one image or of several
// that holds no picture of its own (the template's) and names no file.
bool TakesAnImageOfThePrint(const TiXmlElement& frame) {
    const char* type = frame.Attribute("type");
    if (::strcasecmp(frame.Value(), "Frame") != 0 || type == nullptr ||
        (::strcasecmp(type, "image") != 0 && ::strcasecmp(type, "multi-image") != 0))
        return false;
    const TiXmlElement* prop = frame.FirstChildElement("ImageProp");
    if (prop == nullptr || prop->FirstChildElement("ObjectData") != nullptr)
        return false;
    for (const TiXmlAttribute* attribute = prop->FirstAttribute(); attribute != nullptr; attribute = attribute->Next())
        if (::strcasecmp(attribute->Name(), "filePath") == 0)
            return false;
    return true;
}

// Each image of the print shows once on a page: the frames of a page beyond the print's images, in the
// order in which they take them, are left out, where the film composer would fill them with copies of
// the images the page shows already (a reviewed snapshot printed in the localizers' frames of a
// series' template besides the slices' frame). A sheet more for a frame's further images repeats the
// page, as it does for a series.
void LeaveOutFramesBeyondTheImages(TiXmlDocument& document, std::size_t images) {
    TiXmlElement* root = document.FirstChildElement();
    for (TiXmlElement* page = root != nullptr ? root->FirstChildElement() : nullptr; page != nullptr;
         page = page->NextSiblingElement()) {
        if (::strcasecmp(page->Value(), "page") != 0)
            continue;
        std::size_t taken = 0;
        for (TiXmlElement* frame = page->FirstChildElement(); frame != nullptr;) {
            TiXmlElement* next = frame->NextSiblingElement();
            if (TakesAnImageOfThePrint(*frame) && ++taken > images)
                page->RemoveChild(frame);
            frame = next;
        }
    }
}

// What the print makes of an image: a localizer (DICOM image type LOCALIZER) or an image of its own
// (a series, a view), its frames, whether it is axial, and the side each frame states it lies on when
// its frames state their own (the slices of both joints and their lateral localizer): 'R', 'L' or 0.
struct ImageRole {
    const CommandImage* image = nullptr;
    bool localizer = false;
    bool axial = false;
    int frames = 1;
    std::vector<char> sides;
};

char SideOf(const Orvane::DataModule::CodedStringDataType<Orvane::DataModule::Laterality::Enum>& laterality) {
    namespace Laterality = Orvane::DataModule::Laterality;
    if (laterality.IsNull())
        return 0;
    return laterality.GetValue() == Laterality::Right ? 'R' : laterality.GetValue() == Laterality::Left ? 'L' : 0;
}

ImageRole RoleOf(const CommandImage& image) {
    using namespace Orvane::DataModule;
    ImageRole role;
    role.image = &image;
    PatientDataSet dataSet;
    DicomImageLoader::InstanceRows rows;
    if (!DicomImageLoader::ReadFile(dataSet, DicomImageLoader::ReadRowsOnly, image.image, 0, true, rows))
        return role;
    const ImageDataRow* row = DicomImageLoader::GetImageRow(rows.GetFirst());
    if (row == nullptr)
        return role;
    role.localizer =
        row->m_ImageType.GetValue(ImageTypeCharacteristics::ModalitySpecific).GetValue() == ImageType::Localizer;
    role.axial = row->m_ImageType.GetValue(ImageTypeCharacteristics::ImplementationSpecific2).GetValue() ==
                 ImageType::Axial;
    FcLib::ImageDataInfo info;
    int columns = 0, rowCount = 0;
    if (FcLib::ReadImageInfo(wxString::FromUTF8(image.image), info, columns, rowCount))
        role.frames = std::max(info.m_FrameCount, 1);
    if (const auto* volume = dynamic_cast<const XRay3DCraniofacialImageDataRow*>(row);
        volume != nullptr && volume->FramesStateTheirAnatomy())
        for (int frame = 0; frame < role.frames; ++frame)
            role.sides.push_back(SideOf(volume->GetFrameLaterality(static_cast<unsigned>(frame))));
    return role;
}

// The frames of the image on that side, as a frame selection ("0,1,2"); empty when it has none there.
std::string FramesOnSide(const ImageRole& role, char side) {
    std::string selection;
    for (std::size_t frame = 0; frame < role.sides.size(); ++frame)
        if (role.sides[frame] == side)
            selection += (selection.empty() ? "" : ",") + std::to_string(frame);
    return selection;
}

// The sides the frames of the image lie on, in the order of its frames; none when they state no two.
std::vector<char> SidesOf(const ImageRole& role) {
    std::vector<char> sides;
    for (const char side : role.sides)
        if (side != 0 && std::find(sides.begin(), sides.end(), side) == sides.end())
            sides.push_back(side);
    return sides.size() > 1 ? sides : std::vector<char>();
}

// The frame element of a page shows that image: found in the pool by its file, the frames selected
// when a selection is given, else its first frame alone in a frame of one image.
void GiveFrameTheImage(TiXmlElement& frame, const ImageRole& role, const std::string& selection = std::string()) {
    TiXmlElement* prop = frame.FirstChildElement("ImageProp");
    if (prop == nullptr)
        return;
    prop->SetAttribute("filePath", role.image->image);
    if (!role.image->overlay.empty())
        prop->SetAttribute("overlaypath", role.image->overlay);
    if (!selection.empty())
        prop->SetAttribute("selection", selection);
    else if (role.frames > 1 && ::strcasecmp(frame.Attribute("type"), "image") == 0)
        prop->SetAttribute("selection", "0");
}

// Fills the frames of the page: the frames of several images with the series, those of one image with
// the localizers in turn. On a page of one side (not 0), the series shows its frames of that side alone,
// and a localizer of frames of their own sides its frame of that side.
void FillThePage(TiXmlElement& page, const std::vector<ImageRole>& main, const std::vector<ImageRole>& localizers,
                 char side) {
    std::size_t nextMain = 0, nextLocalizer = 0;
    for (TiXmlElement* frame = page.FirstChildElement(); frame != nullptr; frame = frame->NextSiblingElement()) {
        if (!TakesAnImageOfThePrint(*frame))
            continue;
        const bool several = ::strcasecmp(frame->Attribute("type"), "multi-image") == 0;
        if (several && nextMain < main.size()) {
            const ImageRole& series = main[nextMain++];
            GiveFrameTheImage(*frame, series, side != 0 ? FramesOnSide(series, side) : std::string());
        } else if (!several && nextLocalizer < localizers.size()) {
            const ImageRole& localizer = localizers[nextLocalizer++];
            const std::string own = side != 0 ? FramesOnSide(localizer, side) : std::string();
            GiveFrameTheImage(*frame, localizer, own.substr(0, own.find(',')));
        }
    }
}

// A series whose localizer has several frames of its own (a series of both joints, placed by the two
// joints' views) goes into the frames of several images, its localizers into the frames of one image,
// the axial one last as a series across the arch lays them out. Handed out in turn by their types, the
// localizer of several frames had taken the slices' frame and the series had been left out. A series
// whose frames lie on both sides prints each side's slices on pages of their own, with the localizer's
// frame of that side, as the Review shows each joint's slices with its own; the first of the localizer's
// frames had gone with the slices of both. Other prints are left to the turn of the types.
void PutTheSeriesAndItsLocalizersInTheirFrames(TiXmlDocument& document, const PrintCommand& command) {
    std::vector<ImageRole> main, localizers;
    for (const CommandImage& image : command.images) {
        const ImageRole role = RoleOf(image);
        (role.localizer ? localizers : main).push_back(role);
    }
    const bool severalFramesLocalizer = std::any_of(localizers.begin(), localizers.end(),
                                                    [](const ImageRole& role) { return role.frames > 1; });
    if (main.empty() || !severalFramesLocalizer)
        return;
    std::stable_partition(localizers.begin(), localizers.end(), [](const ImageRole& role) { return !role.axial; });
    const std::vector<char> sides = SidesOf(main.front());
    TiXmlElement* root = document.FirstChildElement();
    std::vector<TiXmlElement*> pages;
    for (TiXmlElement* page = root != nullptr ? root->FirstChildElement() : nullptr; page != nullptr;
         page = page->NextSiblingElement())
        if (::strcasecmp(page->Value(), "page") == 0)
            pages.push_back(page);
    for (TiXmlElement* page : pages) {
        if (sides.empty()) {
            FillThePage(*page, main, localizers, 0);
            continue;
        }
        // The page once for each side, in the order of the series' frames, in its place.
        for (const char side : sides) {
            TiXmlNode* copy = root->InsertBeforeChild(page, *page);
            if (TiXmlElement* element = copy != nullptr ? copy->ToElement() : nullptr)
                FillThePage(*element, main, localizers, side);
        }
        root->RemoveChild(page);
    }
}

int Print(const PrintCommand& command, Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument& document) {
    PutTheSeriesAndItsLocalizersInTheirFrames(document, command);
    LeaveOutFramesBeyondTheImages(document, command.images.size());
    std::vector<wxString> images, overlays;
    for (const CommandImage& image : command.images) {
        images.push_back(wxString::FromUTF8(image.image));
        overlays.push_back(wxString::FromUTF8(image.overlay));
    }
    FcLib::DataObjectPool::InitDisplayConventionsFromRegistry();
    FcLib::FromDataset::Dummy progress;
    FcLib::PrintOutcome outcome = FcLib::PrintOutcome::Failed;
    {
        // Every frame decoded before the pages are drawn: one still coming would print black.
        FcLib::DataObjectPool pool(images, overlays, progress, false);
        outcome = FcLib::PrintTemplate(document, &pool);
    }
    return outcome == FcLib::PrintOutcome::Printed     ? Printed
           : outcome == FcLib::PrintOutcome::Cancelled ? Cancelled
                                                       : JobFailed;
}

} // namespace

int main(int argc, char** argv) {
    Platform::Win32::ConfigureProcessHeap();
    PrintCommand command;
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    const Check check = CheckCommand(argc, argv, command, document);
    // The toolkit takes the arguments it knows out of the list; ours are read already.
    Toolkit toolkit(argc, argv);
    if (check.status != Printed)
        return Refuse(check.status, check.message, &toolkit);
    if (!toolkit.IsStarted())
        return Refuse(NoDisplay, "the print dialog needs a display, and there is none", nullptr);
    const int status = Print(command, document);
    if (status == JobFailed)
        std::cerr << "film-composer: the pages of " << Quoted(command.templatePath) << " could not be printed"
                  << std::endl;
    DeleteAllowed(command);
    return status;
}
