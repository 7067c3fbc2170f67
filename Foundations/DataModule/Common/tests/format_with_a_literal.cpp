// Must compile: the control for format_must_not_take_outside_text.cpp.
#include "Common/TextHelpers.h"

std::string Describe(const std::string& outside) {
    return Orvane::DataModule::Format("%s", outside.c_str());
}
