#include <gtest/gtest.h>

#include "PackKeys.h"
#include "ST/files/PackPasswords.h"

// The baker encrypts with the same cache variables; any drift locks the game
// out of its own packs.
TEST(PackPasswords, ComeFromTheBuildConfiguration)
{
    for (const char* pass : {C_PAS_LOADING, C_PAS_MENY, C_PAS_BOOK, C_PAS_LEVEL, C_PAS_POCKET, C_PAS_GUI,
                             C_PAS_TROFEI, C_PAS_EFFECTS, C_PAS_FONTS, C_PAS_EDITION, C_PAS_IMAGE})
        EXPECT_STREQ(pass, KUSOCHKI_PACK_PASSWORD);
    EXPECT_STREQ(C_PAS_MUSIC, KUSOCHKI_MUSIC_PASSWORD);
    EXPECT_STREQ(C_NAME_PACK_EDITION, "DATA/editions");
}
