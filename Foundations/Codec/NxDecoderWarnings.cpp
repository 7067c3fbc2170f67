/*
 * Keeps a list of the live watches for each thread, through which a warning reaches all of them
 * without locking.
 */
#include "Codec/NxDecoderWarnings.h"

#include <algorithm>
#include <vector>

namespace {

thread_local std::vector<NxDecoderWarningWatch*> t_Watches;

} // namespace

NxDecoderWarningWatch::NxDecoderWarningWatch() {
    t_Watches.push_back(this);
}

NxDecoderWarningWatch::~NxDecoderWarningWatch() {
    const auto it = std::find(t_Watches.begin(), t_Watches.end(), this);
    if (it != t_Watches.end())
        t_Watches.erase(it);
}

void NxReportDecoderWarning(const char* text) {
    for (NxDecoderWarningWatch* watch : t_Watches) {
        // Only the step from 0 to 1 stores the text; a null text is kept as empty.
        if (watch->m_Count++ == 0)
            watch->m_First = text != nullptr ? text : "";
    }
}
