#include "ST/files/Config.h"

namespace {
char productName[] = "Kusochki";
char companyName[] = "Kusochki";
} // namespace

char* chTEXT_PRODUCT_NAME = productName;
char* chTEXT_COMPANY_NAME = companyName;
