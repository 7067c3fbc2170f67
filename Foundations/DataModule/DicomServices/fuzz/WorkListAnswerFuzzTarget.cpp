// A worklist answer of unknown origin: the input's zero-separated texts as the answer's return keys,
// read into a work item.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DataSet/WorkItemDataRow.h"
#include "DicomServices/WorkListBlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Orvane::DataModule;
    std::vector<std::string> texts(ETDCM_WORKLIST_ANSWER_TEXTS);
    std::size_t index = 0;
    for (std::size_t i = 0; i < size && index < texts.size(); ++i) {
        if (data[i] == 0)
            ++index;
        else
            texts[index] += static_cast<char>(data[i]);
    }
    EtDcmWorklistAnswer answer{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        answer.texts[i] = texts[i].data();
    WorkItemDataRow item;
    Orvane::DataModule::DataAdapterModule::DicomServicesModule::ReadWorkItemAnswer(answer, item);
    return 0;
}
