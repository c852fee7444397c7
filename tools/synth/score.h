// A score: the text from which a sound is synthesised. One statement a line; a line that begins with "#" is a comment.
//
//     tempo 120             steps a minute
//     loop                  what rings past the end wraps round to the start
//     level 0.6             the loudest sample
//     echo 0.18 0.25        seconds, feedback
//     voice marimba 0.8     starts a voice at step 0: instrument, loudness, optionally a glide in semitones
//     C5 E5 - . G4+C5       steps: a note or chord, "-" holds it, "." rests, "|" is only for the reader
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvexo {

struct Note {
    std::string instrument;
    double start = 0;  // seconds
    double length = 0;
    double frequency = 0;
    double loudness = 1;
    double glide = 0;  // semitones over the note's length
};

struct Score {
    std::vector<Note> notes;
    double length = 0;
    bool loops = false;
    double level = 0.6;
    double echoDelay = 0;
    double echoFeedback = 0;
};

// Throws "NAME:LINE: what is wrong".
Score ParseScore(std::string_view text, std::string_view name);

}  // namespace tarvexo
