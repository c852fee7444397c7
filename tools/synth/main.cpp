// Turns one score into a WAV file.
#include <CLI/CLI.hpp>

#include "runtime/io/command_line.h"
#include "runtime/io/files.h"
#include "synth/synthesiser.h"

int main(int argc, char** argv) {
    using namespace tarvexo;
    std::string scoreFile;
    std::string waveFile;
    CLI::App command("Synthesises one of the game's sounds from its score.", "tarvexo-synth");
    command.add_option("SCORE_FILE", scoreFile, "The score, such as assets/audio/NAME.score")
        ->required()
        ->check(CLI::ExistingFile);
    command.add_option("WAV_FILE", waveFile, "The sound to write")->required();
    // The lambda captures by reference, because the strings are still empty here and are filled
    // when the command line is parsed.
    return RunCommandLine(command, argc, argv, [&] {
        // The path is passed a second time as the name for error messages. The sound is finished
        // before writing starts, so a faulty score does not touch WAV_FILE.
        WriteFileAtomic(waveFile, EncodeWave(Synthesise(ParseScore(ReadFile(scoreFile), scoreFile))));
        return 0;
    });
}
