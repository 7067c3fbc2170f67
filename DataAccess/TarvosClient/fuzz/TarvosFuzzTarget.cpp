// The archive server's answers are outside input: every input goes through the status, the parameter
// document (reading, printing, reading its print again, adding to it) and the typed documents.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <list>
#include <string>

#include <wx/datetime.h>
#include <wx/filename.h>

#include "FileUtils/XmlStream.h"
#include "TarvosClient/CrossSectionInfo.h"
#include "TarvosClient/StatusInfo.h"
#include "TarvosClient/TarvosXPathParser.h"
#include "TarvosClient/VolumeInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    TarvosHelper::StatusInfo status(text);
    TarvosHelper::StatusInfo copy;
    copy = status;
    copy.IsOk();
    copy.GetMessage();

    TarvosHelper::TarvosXPathParser parser(text);
    parser.GetValue("/vantel/volume/parameter[@key='internal_id']");
    parser.GetValueList("/vantel/instance/parameter[@key='internal_id']");
    parser.GetValueList("//parameter");
    // An answer may be sent back as the next request: its print must read back as itself.
    const std::string print = parser.ToString();
    TarvosHelper::TarvosXPathParser printed(print);
    printed.GetValueList("/vantel/*/parameter");
    if (printed.ToString() != print)
        std::abort();
    parser.SetValue("/vantel/volume/parameter[@key='path_type']", "all");
    parser.ToString();

    TarvosHelper::VolumeInfo volume;
    volume.FromString(text);
    double number = 0.0;
    volume.GetKvp(number);
    wxDateTime date;
    volume.GetObjectCreationDate(date);
    std::list<wxFileName> files;
    volume.GetSlicePath(files);

    TarvosHelper::CrossSectionInfo crossSection;
    crossSection.FromString(text);
    std::list<Portability::XmlStream> annotations;
    crossSection.GetSlicePsXmlAnnotation(annotations);
    std::list<wxString> texts;
    crossSection.GetSliceDicomInfo(texts);
    wxFileName file;
    crossSection.GetFirstLocalizerPath(file);
    crossSection.ToString();
    return 0;
}
