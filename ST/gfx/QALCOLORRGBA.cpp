#include "ST/gfx/QALCOLORRGBA.h"

namespace QAL {

namespace {

uint32_t Channel(float v)
{
    if (v >= 1.0f)
        return 255;
    if (v <= 0.0f)
        return 0;
    return static_cast<uint32_t>(v * 255.0f + 0.5f);
}

} // namespace

QALCOLORRGBA::QALCOLORRGBA(uint32_t c)
    : r(static_cast<float>((c >> 16) & 255) / 255.0f),
      g(static_cast<float>((c >> 8) & 255) / 255.0f),
      b(static_cast<float>(c & 255) / 255.0f),
      a(static_cast<float>((c >> 24) & 255) / 255.0f)
{
}

uint32_t QALCOLORRGBA::ToARGB() const
{
    return Channel(a) << 24 | Channel(r) << 16 | Channel(g) << 8 | Channel(b);
}

} // namespace QAL
