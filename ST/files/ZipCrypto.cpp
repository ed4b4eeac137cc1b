#include "ST/files/ZipCrypto.h"

#include <zlib.h>

namespace QAL {

namespace {

// The three keys after one more plain byte; the table is zlib's CRC table,
// fetched once a call rather than once a byte.
inline void ZipCryptoStep(uint32_t& k0, uint32_t& k1, uint32_t& k2, const z_crc_t* table, uint8_t plain)
{
    k0 = table[(k0 ^ plain) & 0xFF] ^ (k0 >> 8);
    k1 = (k1 + (k0 & 0xFF)) * 134775813u + 1u;
    k2 = table[(k2 ^ (k1 >> 24)) & 0xFF] ^ (k2 >> 8);
}

inline uint8_t ZipCryptoStream(uint32_t k2)
{
    const uint32_t t = (k2 & 0xFFFF) | 2;
    return static_cast<uint8_t>(((t * (t ^ 1)) >> 8) & 0xFF);
}

} // namespace

ZipCrypto::ZipCrypto(const char* password) : keys{305419896u, 591751049u, 878082192u}
{
    for (const char* p = password; p != nullptr && *p != '\0'; ++p)
        Update(static_cast<uint8_t>(*p));
}

void ZipCrypto::Update(uint8_t plain)
{
    ZipCryptoStep(keys[0], keys[1], keys[2], get_crc_table(), plain);
}

uint8_t ZipCrypto::Stream() const
{
    return ZipCryptoStream(keys[2]);
}

// The keys live in registers for the whole run: a pack's pictures and
// sounds pass through here byte by byte.
void ZipCrypto::Decode(uint8_t* bytes, size_t count)
{
    const z_crc_t* table = get_crc_table();
    uint32_t k0 = keys[0], k1 = keys[1], k2 = keys[2];
    for (size_t i = 0; i < count; ++i) {
        bytes[i] ^= ZipCryptoStream(k2);
        ZipCryptoStep(k0, k1, k2, table, bytes[i]);
    }
    keys[0] = k0;
    keys[1] = k1;
    keys[2] = k2;
}

void ZipCrypto::Encode(uint8_t* bytes, size_t count)
{
    const z_crc_t* table = get_crc_table();
    uint32_t k0 = keys[0], k1 = keys[1], k2 = keys[2];
    for (size_t i = 0; i < count; ++i) {
        const uint8_t plain = bytes[i];
        bytes[i] ^= ZipCryptoStream(k2);
        ZipCryptoStep(k0, k1, k2, table, plain);
    }
    keys[0] = k0;
    keys[1] = k1;
    keys[2] = k2;
}

} // namespace QAL
