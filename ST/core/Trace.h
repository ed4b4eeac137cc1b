#pragma once
// Diagnostics: one trace line per event on standard output.
#include <string_view>

namespace QAL {

// Writes the text and a newline; safe to call from the loader thread too.
void Trace(std::string_view text);

} // namespace QAL
