#pragma once
// A mono 16-bit 22050 Hz WAV of silence, as a sound file in memory.
#include <cstdint>
#include <string>

inline std::string SilentWav(int samples)
{
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + u32(36 + bytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) + u16(2) +
           u16(16) + "data" + u32(bytes) + std::string(bytes, '\0');
}
