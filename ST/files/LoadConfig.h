#pragma once
// Start-up reading of resource.xml, config.xml and strings.xml from the
// working directory, each written with its defaults first when missing.

void LoadConfig();
