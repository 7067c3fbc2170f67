#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

// The attribute names of the suite's XML documents, written in lower case.
namespace XmlAttributeId {

enum Enum : int32_t {
    Unknown = 0,
    Type,
    Version,
    Id,
    Key,
    Value,
    Meaning,
    Status,
    Day,
    Month,
    Year,
    Hour,
    Minute,
    Second,
    Family,
    Given,
    Middle,
    Suffix,
    Prefix,
    Iso,
    Us,
    Tag,
    VR,
    VM,
    Action,
    Name,
    X,
    Y,
    Width,
    Height,
};

constexpr int32_t Count = 30;

} // namespace XmlAttributeId

// The lower-case name; an id outside the table gives "unknown". The text lives as long as the process.
const std::string& GetXmlAttributeName(int32_t id);

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
