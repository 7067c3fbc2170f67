// Stores one text value in the machine-wide settings store of an application path (the registry's
// "Software" key of the local machine), for the viewer's command to give the program a configuration of
// its own: store-setting <application path> <key> <value>. Exits with 1 when the value did not reach the
// store.
#include "Settings/Settings.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: store-setting <application path> <key> <value>\n");
        return 2;
    }
    Vantel::Settings store(argv[1], "com.bellmoor", true, Vantel::Settings::RegistryFormat);
    store.SetValue(argv[2], std::string(argv[3]));
    if (!store.Sync()) {
        std::fprintf(stderr, "store-setting: the value did not reach the store\n");
        return 1;
    }
    return 0;
}
