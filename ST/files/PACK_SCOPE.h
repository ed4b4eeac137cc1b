#pragma once
// Selects a pack (and its password) for the loads of one scope and puts
// back whatever was selected before.
#include "ST/files/iFile.h"

namespace QAL {

class PACK_SCOPE {
public:
    PACK_SCOPE(char* pack, char* password) : oldPack(ifile.currentPack), oldPass(ifile.currentPass)
    {
        ifile.currentPack = pack;
        ifile.currentPass = password;
    }
    ~PACK_SCOPE()
    {
        ifile.currentPack = oldPack;
        ifile.currentPass = oldPass;
    }
    PACK_SCOPE(const PACK_SCOPE&) = delete;
    PACK_SCOPE& operator=(const PACK_SCOPE&) = delete;

private:
    char* oldPack;
    char* oldPass;
};

} // namespace QAL
