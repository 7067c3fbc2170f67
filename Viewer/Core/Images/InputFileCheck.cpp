/*
 * Explains in translated text why a path cannot be opened as a volume; an empty string means that
 * no reason was found. Both public functions ask the file system about the path first and look at
 * the contents only when that gave no reason, because the content check does not report a failed
 * open. One judges a single path and insists on the name's ending, the other judges a series by
 * its first file. Nothing is kept between calls.
 */
#include "Core/Images/InputFileCheck.h"

#include "VolumeLoading/VeloSimpleVolumeDataSetHelper.h"

#include <wx/intl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace VeloCore {

namespace {

// The Media Storage SOP Class of a DICOMDIR, as its meta header writes it.
constexpr char DicomDirClass[] = "1.2.840.10008.1.3.10";

bool EndsWithDcm(const std::string& path) {
    // The last dot may belong to a folder: in "/scans.dcm/slice" a slash follows it, so the file
    // has no extension. Only A to Z are folded, so "a.DCM" passes whatever the locale.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string extension = path.substr(dot + 1);
    for (char& c : extension)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return extension == "dcm";
}

bool NamedDicomDir(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    for (char& c : name)
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return name == "DICOMDIR";
}

// The reason of a file that exists, is no folder and reads; `needsDcmName` asks for the name the
// file-system source takes a volume's file by.
wxString WhyNotDicom(const std::string& path, bool needsDcmName) {
    std::ifstream file(path, std::ios::binary);
    std::string head(1024, '\0');
    file.read(&head[0], static_cast<std::streamsize>(head.size()));
    // A file shorter than the buffer ends the read early; cutting to the count read keeps the
    // padding zeros out of the tests below.
    head.resize(static_cast<std::size_t>(file.gcount()));
    // The mark stands after a preamble of 128 bytes, so 132 bytes are the least. The size is
    // tested first because compare throws when its position lies past the end.
    const bool part10 = head.size() >= 132 && head.compare(128, 4, "DICM") == 0;
    // Asked before the test for the mark, so a file named DICOMDIR gets this answer even without
    // one.
    if (NamedDicomDir(path) || (part10 && head.find(DicomDirClass) != std::string::npos))
        return wxGetTranslation(
            wxS("This is a DICOMDIR, the list of a medium's files: name a DICOM file of the "
                "series instead."));
    if (!part10)
        return wxGetTranslation(wxS("This is not a DICOM file."));
    if (needsDcmName && !EndsWithDcm(path))
        return wxGetTranslation(
            wxS("This DICOM file's name does not end in \".dcm\", as the files of a volume's "
                "series do."));
    return wxString();
}

wxString WhyNotThere(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        // Copied at once, since the translation and formatting calls may change errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR)
            return wxGetTranslation(wxS("The file does not exist."));
        return wxString::Format(wxGetTranslation(wxS("The file cannot be read: %s.")),
                                wxString::FromUTF8(std::strerror(error)));
    }
    if (S_ISDIR(status.st_mode))
        return wxGetTranslation(wxS("This is a folder: name a DICOM file of the series in it instead."));
    // Never opened: a pipe's opening waits for a writer, a device's may do anything.
    if (!S_ISREG(status.st_mode))
        return wxGetTranslation(
            wxS("This is not a file but a pipe, a device or a socket: name a DICOM file of the series instead."));
    // Opened as the loader opens it: the system's own reason when it refuses.
    const int descriptor = ::open(path.c_str(), O_RDONLY);
    if (descriptor < 0) {
        const int error = errno;
        return wxString::Format(wxGetTranslation(wxS("The file cannot be read: %s.")),
                                wxString::FromUTF8(std::strerror(error)));
    }
    ::close(descriptor);
    return wxString();
}

} // namespace

wxString WhyNoVolumeFile(const std::string& path) {
    const wxString missing = WhyNotThere(path);
    return missing.empty() ? WhyNotDicom(path, true) : missing;
}

wxString WhyNoVolume(const std::vector<std::string>& files) {
    if (files.empty())
        return wxString();
    const std::string& first = files.front();
    wxString why = WhyNotThere(first);
    if (why.empty())
        why = WhyNotDicom(first, false);
    // Frames are counted only for a lone file that passed the checks above; several files may hold
    // one slice each. A count of zero gets this message too.
    if (why.empty() && files.size() == 1 && VeloSimpleVolumeDataSetHelper::CountFrames(first) <= 1)
        why = wxGetTranslation(wxS("This file holds one image, not a volume."));
    return why;
}

} // namespace VeloCore
