#include "ST/app/Globals.h"

std::recursive_mutex cs;
