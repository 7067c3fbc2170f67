/*
 * Reads overlay XML into numbered tables of layer elements, uids and processing windows, which the
 * getters then answer from. A file goes through Load and a stream through its constructor; both
 * end in Parse, which picks one of three shapes: overlays under a vantel root, Layers directly
 * under vantel, or overlays as the root itself. The layer table holds raw pointers into
 * m_Document, so the document has to stay alive as long as they are used. Lookups outside a table
 * give null or an empty string instead of failing.
 */
#include "FcLib/Data/XMLOverlayReader.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

#include <tinyxml.h>

#include "TraceLog/TraceLogFormatter.h"
#include "Win32/FileReplace.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace FcLib {

namespace {

// The loop stops at the end of the shorter text, and the last comparison is true only when both
// ended together: "uid" against "uidx" compares '\0' with 'x' and is false.
bool EqualNoCase(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// The whole text as a number in the C locale, whatever the process's locale is.
bool ParseNumber(const std::string& text, double& value) {
    if (text.empty())
        return false;
    double parsed = 0.0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, parsed);
    // from_chars skips no blanks and takes no plus sign, so " 1.5" and "+1.5" are refused; "1.5mm"
    // fails because the parse stops before the end. It does accept "inf" and "nan", hence the
    // finite check. The output is written only after these checks pass.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

// A window value: "." or "," as the decimal separator (exports of comma locales write ","); 0 when
// missing or unreadable.
double WindowValue(const TiXmlElement& element, const char* name) {
    const char* text = element.Attribute(name);
    if (text == nullptr)
        return 0.0;
    // Works on a copy, since the attribute's text belongs to the document. "40,5" becomes "40.5";
    // "1.200,5" becomes "1.200.5", which does not parse as a whole and gives 0.
    std::string number = text;
    for (char& c : number)
        if (c == ',')
            c = '.';
    double value = 0.0;
    return ParseNumber(number, value) ? value : 0.0;
}

// Looks only at direct children of the document and skips declarations and comments, which are not
// elements. The name must match in letter case, unlike the attribute names read below.
const TiXmlElement* TopLevel(const TiXmlDocument& document, const char* name) {
    for (const TiXmlNode* node = document.FirstChild(); node != nullptr; node = node->NextSibling())
        if (node->ToElement() != nullptr && node->ValueStr() == name)
            return node->ToElement();
    return nullptr;
}

// Takes either separator, so Windows paths are split the same way on a platform that uses "/".
std::string::size_type LastSeparator(const std::string& path) {
    return path.find_last_of("/\\");
}

} // namespace

// Traced for "C:\img\pano.dcm.ovl.xml": the directory is "C:\img\", dropping the last suffix
// leaves "pano.dcm.ovl", the first dot is at 4 and ".ovl" at 8, so the result is
// "C:/img/pano.dcm".
std::string LegacyOverlaySourcePath(const std::string& overlayFileName) {
    const std::string::size_type slash = LastSeparator(overlayFileName);
    const std::string directory = slash == std::string::npos ? std::string() : overlayFileName.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? overlayFileName : overlayFileName.substr(slash + 1);
    const std::string::size_type lastDot = name.rfind('.');
    if (lastDot != std::string::npos)
        name.erase(lastDot);
    const std::string::size_type firstDot = name.find('.');
    const std::string::size_type ovl = name.find(".ovl");
    // Between the first dot and ".ovl" there must be two characters or more: "a.b.ovl.xml" has
    // them at 1 and 3, and 3 <= 1 + 2 gives empty. "pano.ovl.xml" finds both at 4 and is empty
    // too.
    if (firstDot == std::string::npos || ovl == std::string::npos || ovl <= firstDot + 2)
        return std::string();
    std::string result = directory;
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result + name.substr(0, firstDot) + "." + name.substr(firstDot + 1, ovl - firstDot - 1);
}

XMLOverlayReader::XMLOverlayReader() = default;

// The result of Load is dropped here; callers learn of a failure through IsLoaded.
XMLOverlayReader::XMLOverlayReader(const std::string& fileName) {
    Load(fileName);
}

// The empty file name tells Parse that there is no path to derive a legacy source image from.
XMLOverlayReader::XMLOverlayReader(std::istream& stream) {
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    Parse(text, std::string());
}

// Defined here and not in the header, where the document type is only declared: unique_ptr needs
// the complete type to delete it.
XMLOverlayReader::~XMLOverlayReader() = default;

// The flag is cleared before the first check, so an early return leaves the reader marked as not
// loaded.
bool XMLOverlayReader::Load(const std::string& fileName) {
    m_FileName = fileName;
    m_Loaded = false;
    struct stat status {};
    if (fileName.empty() || ::stat(fileName.c_str(), &status) != 0)
        return false;
    std::string text;
    // A directory or device passes the stat above but is no regular file, so it is logged like a
    // file that cannot be read.
    if (!S_ISREG(status.st_mode) || !Platform::Win32::ReadFileContents(fileName, text)) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "Impossible to interprete the XML overlay file(%s)", fileName.c_str());
        return false;
    }
    return Parse(text, fileName);
}

bool XMLOverlayReader::Parse(const std::string& text, const std::string& fileName) {
    // Side files come with exports: the document's reader refuses texts nested too deeply.
    m_Document = std::make_unique<Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument>();
    // The parse result is not consulted: the elements found below decide whether the load
    // succeeds.
    m_Document->ParseText(text);
    if (const TiXmlElement* vantel = TopLevel(*m_Document, "vantel")) {
        // Processings are read before the overlays, so their windows stay available even when the
        // overlays turn out unreadable.
        if (const TiXmlElement* processings = vantel->FirstChildElement("processings"))
            ReadProcessings(*processings);
        if (const TiXmlElement* overlays = vantel->FirstChildElement("overlays")) {
            ReadRootAttributes(*overlays);
            m_Loaded = ReadOverlays(*overlays);
            return m_Loaded;
        }
        // Reached only when vantel has no overlays child. The format is 1 from here on even if the
        // Layers element is missing and the load fails.
        m_Format = 1;
        if (!fileName.empty())
            m_SourcePath = LegacyOverlaySourcePath(fileName);
        m_Loaded = AddLayers(vantel->FirstChildElement("Layers"));
        return m_Loaded;
    }
    const TiXmlElement* overlays = TopLevel(*m_Document, "overlays");
    if (overlays == nullptr)
        return false;
    ReadRootAttributes(*overlays);
    m_Loaded = ReadOverlays(*overlays);
    return m_Loaded;
}

void XMLOverlayReader::ReadProcessings(const TiXmlElement& processings) {
    for (const TiXmlElement* processing = processings.FirstChildElement("processing"); processing != nullptr;
         processing = processing->NextSiblingElement("processing")) {
        // The key is the count of entries kept so far, so a skipped processing leaves no gap: of
        // three with the second lacking voilut, the keys are 0 and 1.
        const int key = static_cast<int>(m_Processings.size());
        const char* uid = processing->Attribute("uid");
        std::string word;
        // Only the first word of the uid becomes the identifier; a uid of blanks alone yields no
        // word and the processing is skipped.
        if (uid == nullptr || !(std::istringstream(uid) >> word))
            continue;
        const TiXmlElement* voilut = processing->FirstChildElement("voilut");
        if (voilut == nullptr)
            continue;
        const double centre = WindowValue(*voilut, "windowCenter");
        const double width = WindowValue(*voilut, "windowWidth");
        // WindowValue gives 0 for a missing value, so two zeros mean no window. A centre of 0 with
        // a width of 400 is kept.
        if (centre == 0.0 && width == 0.0)
            continue;
        m_Processings[key] = ProcessingInfo{word, width, centre};
    }
}

void XMLOverlayReader::ReadRootAttributes(const TiXmlElement& overlays) {
    // The attributes are walked because TinyXML's lookup by name is case-sensitive, while
    // "Version" or "SourcePath" must match here as well.
    for (const TiXmlAttribute* attribute = overlays.FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        if (EqualNoCase(attribute->Name(), "version")) {
            // Numbers are written in the C locale; anything else leaves the version at 1.0.
            if (!ParseNumber(attribute->ValueStr(), m_Version))
                m_Version = 1.0;
        } else if (EqualNoCase(attribute->Name(), "sourcepath")) {
            m_SourcePath = attribute->ValueStr();
        }
    }
}

bool XMLOverlayReader::ReadOverlays(const TiXmlElement& overlays) {
    for (const TiXmlElement* overlay = overlays.FirstChildElement("overlay"); overlay != nullptr;
         overlay = overlay->NextSiblingElement("overlay")) {
        for (const TiXmlAttribute* attribute = overlay->FirstAttribute(); attribute != nullptr;
             attribute = attribute->Next())
            if (EqualNoCase(attribute->Name(), "uid"))
                m_Uids[static_cast<int>(m_Uids.size())] = attribute->ValueStr();
        m_Format = 0;
        // An overlay without Layers ends the reading as a failure, but the layers of the overlays
        // before it stay in the table.
        if (!AddLayers(overlay->FirstChildElement("Layers")))
            return false;
    }
    return true;
}

bool XMLOverlayReader::AddLayers(const TiXmlElement* layers) {
    if (layers == nullptr)
        return false;
    m_Layers[static_cast<int>(m_Layers.size())] = layers;
    return true;
}

const TiXmlElement* XMLOverlayReader::GetLayers(int index) const {
    const auto found = m_Layers.find(index);
    return found == m_Layers.end() ? nullptr : found->second;
}

bool XMLOverlayReader::GetWindowing(double& width, double& centre) const {
    if (m_Processings.empty())
        return false;
    // The map is ordered by key, so its first entry is the first processing that was kept.
    width = m_Processings.begin()->second.m_WindowWidth;
    centre = m_Processings.begin()->second.m_WindowCenter;
    return true;
}

std::string XMLOverlayReader::GetOverlayUid(int index) const {
    const auto found = m_Uids.find(index);
    return found == m_Uids.end() ? std::string() : found->second;
}

const ProcessingInfo* XMLOverlayReader::GetProcessing(int index) const {
    const auto found = m_Processings.find(index);
    return found == m_Processings.end() ? nullptr : &found->second;
}

// Entries are visited in key order, so for a repeated identifier the lowest index wins.
const ProcessingInfo* XMLOverlayReader::FindProcessing(const std::string& identifier) const {
    for (const auto& entry : m_Processings)
        if (entry.second.m_Identifier == identifier)
            return &entry.second;
    return nullptr;
}

} // namespace FcLib
