#include "DataSet/DestinationDataRow.h"

namespace Orvane::DataModule {

DestinationDataRow::~DestinationDataRow() {
    DestinationDataRow::Clear(false);
}

DestinationDataRow& DestinationDataRow::operator=(const DestinationDataRow& other) {
    if (this != &other) {
        DestinationDataRow::Clear(false);
    }
    return *this;
}

void DestinationDataRow::Clear(bool releaseCustomData) {
    if (releaseCustomData) {
        DataRow::Clear(true);
    }
}

std::string DestinationDataRow::ToString() const {
    return std::string();
}

} // namespace Orvane::DataModule
