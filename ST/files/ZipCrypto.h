#pragma once
// The traditional zip password scheme. The distribution's zip library reads
// without it and writes it wrongly, so packs are encrypted and decrypted here.
#include <cstddef>
#include <cstdint>

namespace QAL {

class ZipCrypto {
public:
    static constexpr size_t HEADER_SIZE = 12;

    explicit ZipCrypto(const char* password);
    // Decrypts in place.
    void Decode(uint8_t* bytes, size_t count);
    // Encrypts in place.
    void Encode(uint8_t* bytes, size_t count);

private:
    uint32_t keys[3];
    void Update(uint8_t plain);
    uint8_t Stream() const;
};

} // namespace QAL
