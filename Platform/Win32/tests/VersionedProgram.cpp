// A small program of ours for the tests of the file versions: it carries the version its build gives
// it (orvane_embed_file_version) and does nothing when run.
int main() {
    return 0;
}
