#pragma once

#include <string>

namespace Orvane::DataModule {
class InstanceCustomDataType;
class InstanceDataRow;
} // namespace Orvane::DataModule

namespace Orvane::ObjectsIO {

// Texts in an instance's custom data: an item holds the text's bytes without terminator.

// False when the key is absent; else the item's bytes (empty for a null item).
bool GetCustomDataText(const DataModule::InstanceDataRow& row, const std::string& key, std::string& text);
// A non-empty text is stored under the key; an empty text removes the key's item.
bool SetCustomDataText(DataModule::InstanceDataRow& row, const std::string& key, const std::string& text);
// Frees the key's item and removes the key.
void EraseCustomData(DataModule::InstanceCustomDataType& customData, const std::string& key);
// Present and holding bytes.
bool HasCustomDataItem(const DataModule::InstanceDataRow& row, const std::string& key);

} // namespace Orvane::ObjectsIO
