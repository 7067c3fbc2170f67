#pragma once

#include <memory>
#include <string>

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmdata/dcdatset.h>

#include "DicomVendor/DcmScu32.h"

namespace DicomVendor {

// The peer named by an association block.
struct WorklistPeer {
    std::string host;
    std::string calledAeTitle;
    int port = 0;
};

// Reads the association block (ETDCM_ASSOCIATION_BLOCK_SIZE bytes).
WorklistPeer ReadAssociationBlock(const unsigned char* block);

// The query identifier of the modality worklist model: every return key of an answer, universal
// where the key block (ETDCM_KEY_BLOCK_SIZE bytes) leaves a matching key empty.
std::unique_ptr<DcmDataset> MakeWorklistQuery(const unsigned char* keyBlock);

// One answer record for an identifier the peer sent; null when memory runs out.
EtDcmWorklistAnswer* MakeWorklistAnswer(DcmItem& identifier);
// Frees a chain of answers.
void FreeWorklistAnswers(EtDcmWorklistAnswer* answers);

} // namespace DicomVendor
