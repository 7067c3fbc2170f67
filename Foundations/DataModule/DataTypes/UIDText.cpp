#include "DataTypes/UIDText.h"

namespace Orvane::DataModule::UIDText {

bool IsWellFormed(const std::string& uid) {
    if (uid.empty() || uid.size() > MaxLength) {
        return false;
    }
    std::size_t componentStart = 0;
    for (std::size_t i = 0; i <= uid.size(); ++i) {
        if (i == uid.size() || uid[i] == '.') {
            const std::size_t length = i - componentStart;
            if (length == 0 || (length > 1 && uid[componentStart] == '0')) {
                return false;
            }
            componentStart = i + 1;
        } else if (uid[i] < '0' || uid[i] > '9') {
            return false;
        }
    }
    return true;
}

} // namespace Orvane::DataModule::UIDText
