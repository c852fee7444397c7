/*
 * Turns the text of a score into a list of timed notes. ParseScore splits the text into lines and
 * feeds them to a ScoreReader, which carries the tempo, the current voice and the notes still
 * sounding from one line to the next. Order therefore matters: a tempo applies to the steps after
 * it, and a voice must come before its notes. Errors are thrown without a position and gain name
 * and line number on the way out.
 */
#include "synth/score.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "runtime/io/text.h"
#include "synth/synthesiser.h"

namespace tarvexo {
namespace {

double Frequency(std::string_view note) {
    // The index of a letter is its distance from C in semitones: C 0, E 4, F 5, A 9, B 11. The
    // dots are the black keys, which is why a note that starts with a dot is refused separately.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const size_t degree = note.size() < 2 || note[0] == '.' ? std::string_view::npos : kScale.find(note[0]);
    const bool sharp = note.size() > 2 && note[1] == '#';
    const auto octave = degree == std::string_view::npos ? std::nullopt : ParseInt(note.substr(sharp ? 2 : 1));
    if (!octave) throw std::runtime_error(fmt::format("\"{}\" is not a note", note));
    // A4 gives 0 + 9 - 9 = 0 and so 440 Hz; C5 gives 12 + 0 - 9 = 3, about 523 Hz; G#4 gives 7 + 1
    // - 9 = -1, about 415 Hz.
    const double semitonesAboveA4 = 12.0 * (*octave - 4) + static_cast<double>(degree) + sharp - 9;
    return 440 * std::exp2(semitonesAboveA4 / 12);
}

double Number(const std::vector<std::string>& words, size_t index) {
    const auto value = index < words.size() ? ParseDouble(words[index]) : std::nullopt;
    if (!value) throw std::runtime_error(words[0] + " lacks a number");
    return *value;
}

class ScoreReader {
public:
    Score score;

    // Expects at least one word. A first word that is no keyword makes the whole line steps.
    void ReadLine(const std::vector<std::string>& words) {
        if (words[0] == "tempo") {
            if (Number(words, 1) <= 0) throw std::runtime_error("the tempo must be above 0");
            step_ = 60 / Number(words, 1);
        } else if (words[0] == "loop") {
            score.loops = true;
        } else if (words[0] == "level") {
            score.level = Number(words, 1);
        } else if (words[0] == "echo") {
            score.echoDelay = Number(words, 1);
            score.echoFeedback = Number(words, 2);
        } else if (words[0] == "voice") {
            // Read before words[1] is touched: it fails on a line with fewer than three words, so
            // the lines below can index the instrument.
            const double loudness = Number(words, 2);
            if (!IsInstrument(words[1])) throw std::runtime_error("no instrument is called " + words[1]);
            voice_ = {.instrument = words[1], .loudness = loudness, .glide = words.size() > 3 ? Number(words, 3) : 0};
            // Without this, a "-" at the start of the new voice would lengthen the last notes of
            // the previous one.
            held_ = score.notes.size();
        } else {
            for (const std::string& word : words) ReadStep(word);
        }
    }

private:
    // With steps of 0.5 s, "C5 - . E5" gives C5 from 0 to 1 s and E5 from 1.5 s. A rest moves
    // held_ to the end without adding a note, so nothing grows, yet the start still advances.
    void ReadStep(const std::string& word) {
        if (word == "|") return;
        if (voice_.instrument.empty()) throw std::runtime_error("notes need a voice line before them");
        if (word != "-") held_ = score.notes.size();
        if (word != "-" && word != ".") {
            for (const std::string& name : Split(word, '+'))
                score.notes.emplace_back(voice_).frequency = Frequency(name);
        }
        // Covers new and held notes alike, including every note of a chord; a note is added with
        // length 0 and gets its first step here.
        for (size_t i = held_; i < score.notes.size(); ++i) score.notes[i].length += step_;
        voice_.start += step_;
        score.length = std::max(score.length, voice_.start);
    }

    double step_ = 0.5;
    // The next note of the current voice, but for its pitch.
    Note voice_;
    // The notes from here on are still sounding.
    size_t held_ = 0;
};

}  // namespace

Score ParseScore(std::string_view text, std::string_view name) {
    ScoreReader reader;
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        ++number;
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        try {
            reader.ReadLine(words);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
    // After the loop, number is that of the last line.
    if (reader.score.notes.empty()) throw std::runtime_error(fmt::format("{}:{}: there are no notes", name, number));
    return reader.score;
}

}  // namespace tarvexo
