#pragma once

#include <istream>
#include <map>
#include <memory>
#include <string>

class TiXmlElement;

namespace Orvane::DataModule::DataAdapterModule {
class VantelTiXmlDocument;
}

namespace FcLib {

// The window a processing of an overlay side file was taken with.
struct ProcessingInfo {
    std::string m_Identifier;
    double m_WindowWidth = 0.0;
    double m_WindowCenter = 0.0;
};

// -1 nothing read yet, 0 per-frame overlays, 1 the legacy form (one Layers element under the root).
using OverlayFileFormat = int;

// The reader of the overlay side file of an image (or of the same XML held as text): the annotation
// layers of each overlay, in document order, and the window of its first processing. The layer
// elements it hands out point into its own document and live as long as the reader. Bad content never
// throws: the reader answers from whatever it could read. One thread at a time (loader threads read
// their own).
class XMLOverlayReader {
public:
    XMLOverlayReader();
    explicit XMLOverlayReader(const std::string& fileName);
    explicit XMLOverlayReader(std::istream& stream);
    ~XMLOverlayReader();
    XMLOverlayReader(const XMLOverlayReader&) = delete;
    XMLOverlayReader& operator=(const XMLOverlayReader&) = delete;

    // False, silently, for a missing file; an unreadable one is logged.
    bool Load(const std::string& fileName);

    int GetLayerCount() const { return static_cast<int>(m_Layers.size()); }
    // The Layers element of overlay i; none outside the table.
    const TiXmlElement* GetLayers(int index) const;
    // The width and centre of the first processing; false, the outputs untouched, without one.
    bool GetWindowing(double& width, double& centre) const;
    std::string GetOverlayUid(int index) const;
    const ProcessingInfo* GetProcessing(int index) const;
    const ProcessingInfo* FindProcessing(const std::string& identifier) const;

    bool IsLoaded() const { return m_Loaded; }
    double GetVersion() const { return m_Version; }
    const std::string& GetSourcePath() const { return m_SourcePath; }
    OverlayFileFormat GetFormat() const { return m_Format; }
    const std::string& GetFileName() const { return m_FileName; }

private:
    bool Parse(const std::string& text, const std::string& fileName);
    void ReadProcessings(const TiXmlElement& processings);
    void ReadRootAttributes(const TiXmlElement& overlays);
    bool ReadOverlays(const TiXmlElement& overlays);
    bool AddLayers(const TiXmlElement* layers);

    std::string m_FileName;
    std::string m_SourcePath;
    double m_Version = 1.0;
    bool m_Loaded = false;
    OverlayFileFormat m_Format = -1;
    std::map<int, const TiXmlElement*> m_Layers;
    std::map<int, std::string> m_Uids;
    std::map<int, ProcessingInfo> m_Processings;
    std::unique_ptr<Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument> m_Document;
};

// The image a legacy side file named "<name>.<ext>.ovl.xml" belongs to: "<name>.<ext>" beside it, for
// an extension of at least two characters; empty otherwise.
std::string LegacyOverlaySourcePath(const std::string& overlayFileName);

} // namespace FcLib
