#pragma once

// The functions the library offers: C names, visible to the loader. Everything else in the module
// stays hidden (it is built with hidden visibility).
#define DICOM_VENDOR_EXPORT extern "C" __attribute__((visibility("default")))
