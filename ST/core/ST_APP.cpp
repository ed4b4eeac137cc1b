#include "ST/core/ST_APP.h"

namespace QAL {

ST_APP* ST_APP::bound = nullptr;

ST_APP::~ST_APP()
{
    if (bound == this)
        bound = nullptr;
}

ST_APP* ST_APP::BindApp(ST_APP* app)
{
    ST_APP* previous = bound;
    bound = app;
    return previous;
}

} // namespace QAL
