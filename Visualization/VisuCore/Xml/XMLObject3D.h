#pragma once

#include <string>

class TiXmlNode;

// The object3D document: a surface kept as text (for the data type "vtk", the toolkit's XML poly-data
// document) together with a 4 x 4 matrix. The implant library stores implant shapes this way.
//   <?xml version="1.0" ?><object3D><!-- matrix projection --><matrix><cell v=""/> x 16</matrix>
//   <data type="vtk"/><!-- 3D Data file --><data3D><![CDATA[surface]]></data3D></object3D>
// Matrix cell k holds element [k / 4][k % 4] (row after row, as the toolkit stores matrices). Values
// are written with six significant digits and "."; "." and "," are read. The document operations are
// class-level; an instance only carries a text and a matrix.
class XMLObject3D {
public:
    enum DataType { NoDataType = 0, VtkDataType = 1, ObjDataType = 2 };

    XMLObject3D();
    virtual ~XMLObject3D();

    const std::string& GetText() const;
    void SetText(const std::string& text);
    void GetMatrix(double matrix[16]) const;
    void SetMatrix(const double matrix[16]);

    // The document as compact text (no indentation, no line breaks). Empty when it cannot be made: a
    // data type outside the table, or a surface text that a CDATA section cannot hold ("]]>").
    static std::string ToXmlString(const double matrix[16], int dataType, const std::string& surface);
    // The same document written to the file in TinyXML's indented form (through a temporary file);
    // false when it cannot be made or written.
    static bool SaveFile(const std::string& path, const double matrix[16], int dataType,
                         const std::string& surface);

    // The text of the first "data3D" element of the root; false, `surface` untouched, when the
    // document does not parse or has no such text. The root's name is not checked.
    static bool GetData3D(const std::string& document, std::string& surface);
    static bool GetData3DFromFile(const std::string& path, std::string& surface);
    // Each cell present with a readable "v" replaces the caller's entry k (the first 16 "cell" elements
    // of the first "matrix"); false only when the document does not parse.
    static bool ReadMatrix(const std::string& document, double matrix[16]);
    static bool ReadMatrixFromFile(const std::string& path, double matrix[16]);
    // The "type" of the first "data" element: ObjDataType for "obj", VtkDataType for "vtk", otherwise
    // (missing file, parse error, missing element, another word) NoDataType.
    static int GetDataType(const std::string& path);
    static int GetDataTypeOfText(const std::string& document);

    // The node and its children printed compactly into the text; always true.
    static bool PrintNode(const TiXmlNode& node, std::string& text);

private:
    std::string m_Text;
    double m_Matrix[16];
};
