#include "ST/files/PackWriter.h"

#include <random>
#include <vector>

#include <zip.h>
#include <zlib.h>

#include "ST/files/ZipCrypto.h"

namespace QAL {

namespace {

bool Deflate(const std::string& in, std::vector<uint8_t>& out)
{
    z_stream z{};
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    out.resize(deflateBound(&z, static_cast<uLong>(in.size())));
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int r = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    return r == Z_STREAM_END;
}

// The 12-byte header that starts an encrypted entry: filler bytes ending
// with the checksum's top bytes, which readers may use to check a password.
// The filler follows from the entry itself, so a pack bakes the same twice.
std::vector<uint8_t> CryptHeader(const std::string& name, uLong crc)
{
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 random(seed);
    random.discard(crc & 0xFF);
    std::vector<uint8_t> header(ZipCrypto::HEADER_SIZE);
    for (uint8_t& b : header)
        b = static_cast<uint8_t>(random());
    header[10] = static_cast<uint8_t>(crc >> 16);
    header[11] = static_cast<uint8_t>(crc >> 24);
    return header;
}

} // namespace

PackWriter::PackWriter(const std::string& path)
{
    zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
}

PackWriter::~PackWriter()
{
    Close();
}

bool PackWriter::Add(const std::string& name, const std::string& bytes, const char* password, bool deflate)
{
    if (zip == nullptr)
        return false;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
    std::vector<uint8_t> body;
    if (deflate) {
        if (!Deflate(bytes, body))
            return !(failed = true);
    } else {
        body.assign(bytes.begin(), bytes.end());
    }
    const bool encrypt = password != nullptr && password[0] != '\0';
    if (encrypt) {
        std::vector<uint8_t> sealed = CryptHeader(name, crc);
        sealed.insert(sealed.end(), body.begin(), body.end());
        ZipCrypto(password).Encode(sealed.data(), sealed.size());
        body.swap(sealed);
    }
    zip_fileinfo info{};
    // A fixed date, so that two bakes are byte for byte the same.
    info.tmz_date.tm_year = 2026;
    info.tmz_date.tm_mon = 0;
    info.tmz_date.tm_mday = 1;
    // Written raw: the library neither compresses nor encrypts; bit 0 of the
    // flags marks the entry as encrypted.
    bool ok = zipOpenNewFileInZip4_64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                      deflate ? Z_DEFLATED : 0, Z_BEST_COMPRESSION, 1, -MAX_WBITS, 8,
                                      Z_DEFAULT_STRATEGY, nullptr, 0, 0, encrypt ? 1 : 0, 0) == ZIP_OK;
    ok = ok && (body.empty() || zipWriteInFileInZip(zip, body.data(), static_cast<unsigned>(body.size())) == ZIP_OK);
    ok = zipCloseFileInZipRaw64(zip, bytes.size(), crc) == ZIP_OK && ok;
    failed = failed || !ok;
    return ok;
}

bool PackWriter::Close()
{
    if (zip == nullptr)
        return !failed;
    const bool ok = zipClose(zip, nullptr) == ZIP_OK;
    zip = nullptr;
    return ok && !failed;
}

} // namespace QAL
