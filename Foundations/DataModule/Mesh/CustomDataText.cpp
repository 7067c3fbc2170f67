/*
 * Stores texts as raw bytes in the custom data of an instance row, one item per key.
 */
#include "Mesh/CustomDataText.h"

#include "DataSet/InstanceDataRow.h"

namespace Orvane::ObjectsIO {

// When the key is absent, the caller's text is left unchanged.
bool GetCustomDataText(const DataModule::InstanceDataRow& row, const std::string& key, std::string& text) {
    if (!row.m_CustomData.Contains(key)) {
        return false;
    }
    text = row.m_CustomData.GetValue(key).GetBytes();
    return true;
}

// Returns true in both cases, also when there was nothing to remove.
bool SetCustomDataText(DataModule::InstanceDataRow& row, const std::string& key, const std::string& text) {
    if (text.empty()) {
        EraseCustomData(row.m_CustomData, key);
    } else {
        // The bytes go in with their length, so a text may contain zero bytes.
        row.m_CustomData[key].AssignBytes(text);
    }
    return true;
}

void EraseCustomData(DataModule::InstanceCustomDataType& customData, const std::string& key) {
    customData.Remove(key);
}

bool HasCustomDataItem(const DataModule::InstanceDataRow& row, const std::string& key) {
    // The key is checked first, so that GetValue is asked only for an item that exists.
    return row.m_CustomData.Contains(key) && !row.m_CustomData.GetValue(key).IsNull();
}

} // namespace Orvane::ObjectsIO
