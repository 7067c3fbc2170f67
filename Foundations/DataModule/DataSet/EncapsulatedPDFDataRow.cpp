/*
 * Stamps a row as an encapsulated PDF document and fills in its MIME type on construction. Copying
 * and a full clear are handed to the base class, since the row adds no values.
 */
#include "DataSet/EncapsulatedPDFDataRow.h"

namespace Orvane::DataModule {

EncapsulatedPDFDataRow::EncapsulatedPDFDataRow() {
    SetRowType(DataRowType::EncapsulatedPDFDocument);
    m_MIMETypeOfEncapsulatedDocument.SetValue(MIMEType);
}

EncapsulatedPDFDataRow::~EncapsulatedPDFDataRow() {
    EncapsulatedPDFDataRow::Clear(false);
}

void EncapsulatedPDFDataRow::Clear(bool releaseCustomData) {
    if (releaseCustomData) {
        EncapsulatedDocumentDataRow::Clear(true);
    }
}

EncapsulatedPDFDataRow& EncapsulatedPDFDataRow::operator=(const EncapsulatedPDFDataRow& other) {
    EncapsulatedDocumentDataRow::operator=(other);
    return *this;
}

} // namespace Orvane::DataModule
