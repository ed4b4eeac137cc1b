#pragma once
// The XML files the game writes itself when they are missing are the best
// seeds for their readers: with KUSOCHKI_FUZZ_SEEDS set to a folder, a
// target writes its default document there once at start.
#include <cstdlib>
#include <string>

#include <pugixml.hpp>

template <typename MakeDefault>
void WriteDefaultSeed(const char* name, MakeDefault makeDefault)
{
    const char* folder = std::getenv("KUSOCHKI_FUZZ_SEEDS");
    if (folder == nullptr)
        return;
    pugi::xml_document doc;
    makeDefault(doc);
    doc.save_file((std::string(folder) + "/" + name).c_str());
}
