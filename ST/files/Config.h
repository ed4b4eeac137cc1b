#pragma once
// Everything read from the configuration at start-up, in one include.

#include "ST/files/ConfigFile.h"
#include "ST/files/Edition.h"
#include "ST/files/LoadConfig.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"
