#pragma once
// Texts of the string table are drawn as printf formats with the arguments
// the game passes for each. A text edited to ask for other arguments would
// read memory that was never passed, so it has to be caught when read.

namespace QAL {

// True when text is safe to draw with the arguments model is drawn with: it
// asks for the same ones in the same order, or for only the first few
// (printf ignores the rest). Int conversions and '*' widths count alike, as
// do floating-point ones; flags, widths and "%%" are free. A length
// modifier, "%n", "%p", a positional argument or a stray '%' never fit.
bool FormatFits(const char* text, const char* model);

} // namespace QAL
