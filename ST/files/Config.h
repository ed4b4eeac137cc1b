#pragma once
// Names read from the configuration at start-up.

// Window title and the last level of the profile folders.
extern char* chTEXT_PRODUCT_NAME;
// First level of the profile folders.
extern char* chTEXT_COMPANY_NAME;
