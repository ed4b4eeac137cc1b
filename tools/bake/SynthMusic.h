#pragma once
// Calm looping background music from a chord progression and a melody.
#include <string>

#include "tools/bake/Synth.h"

namespace BAKE::SYNTH {

// Bars are four beats. Spaces and '|' in the strings only help reading.
struct Song {
    int bpm;          // pick one where a beat is a whole number of samples
    int tonic;        // MIDI note of the key's tonic, the pad's middle
    std::string bars; // one chord per bar: the scale degree '1'..'7' of a diatonic triad
    // One character per eighth: '1'..'9' a major-scale degree from the tonic an
    // octave up ('8' is the next tonic), '.' holds the note, '-' rests.
    std::string melody;
    bool arpeggio; // plucked chord tones on every eighth
};

// The whole song as one loop: notes ringing past the end sound again at the
// start, so the last sample flows into the first.
Wave Compose(const Song& song);

} // namespace BAKE::SYNTH
