/*
 * Holds a document's bytes and descriptive values, and moves the bytes between the row and a file.
 * Loading hands a buffer's memory over to the row, while saving writes from a temporary copy.
 * Neither touches the title or the MIME type, which the caller has to keep in step.
 */
#include "DataSet/EncapsulatedDocumentDataRow.h"

#include <algorithm>

#include "Common/SmartBuffer.h"

namespace Orvane::DataModule {

EncapsulatedDocumentDataRow::EncapsulatedDocumentDataRow()
    : m_BurnedInAnnotation(BooleanRepresentation::YesNo) {
    SetRowType(DataRowType::EncapsulatedDocument);
}

EncapsulatedDocumentDataRow::~EncapsulatedDocumentDataRow() {
    EncapsulatedDocumentDataRow::Clear(false);
}

void EncapsulatedDocumentDataRow::Clear(bool releaseCustomData) {
    m_ContentDateTime.SetNull();
    m_AcquisitionDateTime.SetNull();
    m_BurnedInAnnotation.SetNull();
    m_DocumentTitle.SetNull();
    m_MIMETypeOfEncapsulatedDocument.SetNull();
    m_EncapsulatedDocument.Reset();
    if (releaseCustomData) {
        InstanceDataRow::Clear(true);
    }
}

EncapsulatedDocumentDataRow&
EncapsulatedDocumentDataRow::operator=(const EncapsulatedDocumentDataRow& other) {
    if (this == &other) {
        return *this;
    }
    EncapsulatedDocumentDataRow::Clear(false);
    InstanceDataRow::operator=(other);
    m_ContentDateTime = other.m_ContentDateTime;
    m_AcquisitionDateTime = other.m_AcquisitionDateTime;
    m_BurnedInAnnotation = other.m_BurnedInAnnotation;
    m_DocumentTitle = other.m_DocumentTitle;
    m_MIMETypeOfEncapsulatedDocument = other.m_MIMETypeOfEncapsulatedDocument;
    m_EncapsulatedDocument = other.m_EncapsulatedDocument;
    return *this;
}

bool EncapsulatedDocumentDataRow::LoadDocument(const std::string& path) {
    SmartBuffer buffer;
    if (!buffer.LoadFromFile(path)) {
        return false;
    }
    // The row keeps the size as a signed 32-bit number: a file of 2147483648 bytes turns negative
    // here and is refused before the row changes.
    const auto size = static_cast<int32_t>(buffer.Size());
    if (size < 0) {
        return false;
    }
    // The pointer has to be fetched before Detach, after which the buffer no longer holds the
    // memory.
    uint8_t* bytes = buffer.Resize(0);
    buffer.Detach();
    m_EncapsulatedDocument.Set(bytes, size);
    // With the buffer detached, the row must own the bytes for them to be freed.
    m_EncapsulatedDocument.SetOwnership(true);
    return true;
}

bool EncapsulatedDocumentDataRow::SaveDocument(const std::string& path) const {
    const int32_t size = m_EncapsulatedDocument.GetSize();
    const void* bytes = m_EncapsulatedDocument.GetData();
    SmartBuffer buffer;
    // A missing or empty document returns false before the file is touched.
    if (bytes == nullptr || size <= 0 || buffer.Resize(static_cast<uint32_t>(size)) == nullptr) {
        return false;
    }
    std::copy_n(static_cast<const uint8_t*>(bytes), size, buffer.Resize(0));
    return buffer.SaveToFile(path);
}

} // namespace Orvane::DataModule
