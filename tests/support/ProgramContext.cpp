// A context bound from the program's start to its end, as the game's
// start-up binds one: linked into the test program (its sources are every
// file under tests/), the benchmark programs and the fuzz targets. A test
// may bind another for its own scope (GAME::CONTEXT_SCOPE).
#include "GAME/context/CONTEXT.h"

namespace {

struct PROGRAM_CONTEXT {
    GAME::CONTEXT context;
    PROGRAM_CONTEXT() { GAME::CONTEXT::Bind(&context); }
};

PROGRAM_CONTEXT programContext;

} // namespace
