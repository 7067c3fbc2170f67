#pragma once

#include <string>

#include "DataSet/InstanceDataRow.h"
#include "DataTypes/BooleanDataType.h"
#include "DataTypes/PointerDataType.h"

namespace Orvane::DataModule {

// The Encapsulated Document module with the document's bytes; the base of the rows of each
// document kind, which the instance table makes.
class EncapsulatedDocumentDataRow : public InstanceDataRow {
public:
    EncapsulatedDocumentDataRow();
    ~EncapsulatedDocumentDataRow() override;
    // The document's bytes are shared with the source, not copied.
    EncapsulatedDocumentDataRow& operator=(const EncapsulatedDocumentDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // The whole file becomes the document; false, and the row as it was, when it cannot be read.
    bool LoadDocument(const std::string& path);
    // Replaces the file as a whole with the document's bytes.
    bool SaveDocument(const std::string& path) const;

    // (0008,0023) with (0008,0033).
    DateTimeDataType m_ContentDateTime;
    // (0008,002A).
    DateTimeDataType m_AcquisitionDateTime;
    // "YES"/"NO".
    BooleanDataType m_BurnedInAnnotation;
    WStringDataType m_DocumentTitle;
    WStringDataType m_MIMETypeOfEncapsulatedDocument;
    PointerDataType m_EncapsulatedDocument;
};

} // namespace Orvane::DataModule
