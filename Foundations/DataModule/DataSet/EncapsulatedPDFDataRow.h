#pragma once

#include "DataSet/EncapsulatedDocumentDataRow.h"

namespace Orvane::DataModule {

// An encapsulated PDF document. A new row holds the PDF MIME type; clearing the row without its
// base values keeps it.
class EncapsulatedPDFDataRow : public EncapsulatedDocumentDataRow {
public:
    static constexpr const char* MIMEType = "application/pdf";

    EncapsulatedPDFDataRow();
    ~EncapsulatedPDFDataRow() override;
    EncapsulatedPDFDataRow& operator=(const EncapsulatedPDFDataRow& other);

    // Nothing of its own to clear.
    void Clear(bool releaseCustomData = true) override;
};

} // namespace Orvane::DataModule
