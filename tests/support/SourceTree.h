#pragma once
// The checkout the tests were built from (the build names it).
#include <string>

inline std::string AssetsDir() { return std::string(KUSOCHKI_SOURCE_DIR) + "/assets"; }
