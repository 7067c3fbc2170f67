/*
 * Gives the display text of a device model number through a plain switch, with "Unknown" for
 * numbers that have no case.
 */
#include "DataTypes/DeviceModel.h"

namespace Orvane::DataModule::DeviceModel {

std::string ToText(const Enum& value) {
    switch (value) {
    case SensaRect:
        return "Sensa 1";
    case SensaSquare:
        return "Sensa 2";
    case SensaSquareCalibrated:
        return "Sensa 2 Plus";
    case SensaHighResolution:
        return "Sensa HD";
    default:
        return "Unknown";
    }
}

} // namespace Orvane::DataModule::DeviceModel
