// A program that links one library and nothing else: only its link line is of interest.
int main() {
    return 0;
}
