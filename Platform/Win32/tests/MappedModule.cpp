// Loaded by the tests under the Windows name of its module, from the test program's own folder.
extern "C" int OrvaneMappedModuleAnswer() {
    return 7;
}
