#pragma once

#include <memory>
#include <string>

#include "Annotation/Containers/ObjectContainerTemplate.h"

class TiXmlDocument;
class TiXmlElement;

namespace Annotation {

// The annotation layers document: a file of its own (the declaration, a root "vantel" whose "type" is
// "standardannotations", one Layers element) or a Layers element inside another document. Made on the
// stack for one operation; it owns its document, never the elements a caller hands over. One thread
// at a time.
class XMLParser {
public:
    XMLParser();
    virtual ~XMLParser();
    XMLParser(const XMLParser&) = delete;
    XMLParser& operator=(const XMLParser&) = delete;

    // Drops any previous document. Create mode: a new document with the declaration and the root, to
    // be saved to the path; nothing is read. Read mode: clears this thread's reader state, reads and
    // parses the file and finds its Layers element (under a "vantel" root of this document type in any
    // case, or at the top of a bare Layers document), noting a Layers version above this reader's.
    // False for an empty path, a file that cannot be read or is empty, too deeply nested or not
    // well-formed, a "vantel" root without this type, or no Layers element.
    bool Open(const std::string& path, const bool& create);
    // True at once without writing. Otherwise prints the document (two blanks a level, CR LF line ends)
    // and writes it whole to the path of a create-mode open, replacing the file only once it is
    // complete: false without a document or such a path, or when the file cannot be written.
    bool Save(const bool& write);
    void ReleaseDocument();

    // Appends a Layers element with every layer of the set to the current node (the root after a
    // create), or to the parent given, which becomes the current node. False, with nothing appended,
    // without a current node or for a null layer or object or one that cannot be written.
    bool WriteLayers(const LayerSet& layers);
    bool WriteLayers(const LayerSet& layers, TiXmlElement* parent);
    // Appends to the set (never emptied first) one owning layer per Layer child of the current node
    // (the Layers element after a read), or of the element given. False at a Layer without an integer
    // "id" or a GraphicObject without "type", "unit" or "color": the layers read before stay in the
    // set, the one in progress is deleted. Objects of an unknown type are skipped and noted in this
    // thread's reader state; objects that cannot be read are dropped.
    bool ReadLayers(LayerSet& layers);
    bool ReadLayers(const TiXmlElement* element, LayerSet& layers);

    // The file's bytes unchanged / the text written whole (through the one whole-file reader and writer).
    static bool ReadTextFile(const std::string& path, std::string& text);
    static bool WriteTextFile(const std::string& path, const std::string& text);
    // The Layers version this writer writes and above which a document counts as newer: 1.1.
    static double GetFormatVersion();

    TiXmlDocument* GetDocument() const { return m_Document.get(); }
    TiXmlElement* GetCurrentNode() const { return m_CurrentNode; }

private:
    std::string m_Path;
    std::unique_ptr<TiXmlDocument> m_Document;
    TiXmlElement* m_CurrentNode = nullptr;
};

// The document printed with two blanks a level and CR LF line ends, as well-formed UTF-8 (WellFormedUtf8);
// false when it cannot be printed.
bool PrintDocument(const TiXmlDocument* document, std::string& text);
// The two texts equal once both are in lower case.
bool EqualsIgnoreCase(const std::string& first, const std::string& second);

} // namespace Annotation
