#include "ST/files/ZipCrypto.h"

#include <zlib.h>

namespace QAL {

namespace {

uint32_t Crc32Step(uint32_t crc, uint8_t b)
{
    static const z_crc_t* table = get_crc_table();
    return table[(crc ^ b) & 0xFF] ^ (crc >> 8);
}

} // namespace

ZipCrypto::ZipCrypto(const char* password) : keys{305419896u, 591751049u, 878082192u}
{
    for (const char* p = password; p != nullptr && *p != '\0'; ++p)
        Update(static_cast<uint8_t>(*p));
}

void ZipCrypto::Update(uint8_t plain)
{
    keys[0] = Crc32Step(keys[0], plain);
    keys[1] = (keys[1] + (keys[0] & 0xFF)) * 134775813u + 1u;
    keys[2] = Crc32Step(keys[2], static_cast<uint8_t>(keys[1] >> 24));
}

uint8_t ZipCrypto::Stream() const
{
    const uint32_t t = (keys[2] & 0xFFFF) | 2;
    return static_cast<uint8_t>(((t * (t ^ 1)) >> 8) & 0xFF);
}

void ZipCrypto::Decode(uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        bytes[i] ^= Stream();
        Update(bytes[i]);
    }
}

void ZipCrypto::Encode(uint8_t* bytes, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const uint8_t plain = bytes[i];
        bytes[i] ^= Stream();
        Update(plain);
    }
}

} // namespace QAL
