#pragma once
// editions.xml: what a distribution of the game names for itself.
#include <string>

struct EDITION_CONF {
    std::string urlFile;  // link file opened when the game ends; "" for none
    std::string exeFile;  // program file started when the game ends; "" for none
    std::string splash1;  // first splash logo; "" for the built-in one
    std::string splash2;  // second splash logo; "" for the built-in one
};

extern EDITION_CONF gEdition;

// Reads editions.xml, from the edition pack when it exists, else from the
// working directory. Unless all four entries are there, gEdition is left as
// it was. The current pack and password are null afterwards.
void LoadEdition();
