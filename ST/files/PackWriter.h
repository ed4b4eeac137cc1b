#pragma once
// Writes zip packs whose entries may be encrypted with the traditional zip
// password, readable by iFile. Used by the asset baker and by tests.
#include <string>

namespace QAL {

class PackWriter {
public:
    // Creates (or replaces) the pack at path.
    explicit PackWriter(const std::string& path);
    ~PackWriter();
    PackWriter(const PackWriter&) = delete;
    PackWriter& operator=(const PackWriter&) = delete;

    bool IsOpen() const { return zip != nullptr; }
    // Adds one entry; password null or empty stores it unencrypted;
    // deflate false stores the bytes uncompressed.
    bool Add(const std::string& name, const std::string& bytes, const char* password, bool deflate = true);
    // Finishes the pack; false if anything failed on the way.
    bool Close();

private:
    void* zip = nullptr;
    bool failed = false;
};

} // namespace QAL
