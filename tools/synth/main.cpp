// Turns one score into a WAV file.
#include <fmt/format.h>

#include "runtime/io/files.h"
#include "synth/synthesiser.h"

int main(int argc, char** argv) {
    using namespace tarvexo;
    if (argc != 3) {
        fmt::print(stderr, "usage: tarvexo-synth SCORE_FILE WAV_FILE\n");
        return 2;
    }
    try {
        WriteFileAtomic(argv[2], EncodeWave(Synthesise(ParseScore(ReadFile(argv[1]), argv[1]))));
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
