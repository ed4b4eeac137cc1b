#pragma once
// Start-up reading of resource.xml, config.xml and the language's strings
// file from the working directory, each written with its defaults first
// when missing.
#include "ST/files/Language.h"

// resource.xml and config.xml: what the game needs to find its player
// files, and so the player's choice of language.
void LoadConfigFiles();
// The texts of the language.
void LoadStrings(QAL::LANGUAGE language);
// Both, in that order.
void LoadConfig(QAL::LANGUAGE language = QAL::LANGUAGE::RUSSIAN);
