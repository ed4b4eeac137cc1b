#pragma once
// Encodes a synthesised wave as Ogg Vorbis.
#include <string>

#include "tools/bake/Synth.h"

namespace BAKE::SYNTH {

// Mono Ogg Vorbis at the mixer rate; the same wave always gives the same bytes.
std::string EncodeOgg(const Wave& wave, float quality);

} // namespace BAKE::SYNTH
