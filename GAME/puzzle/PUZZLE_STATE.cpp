#include "GAME/puzzle/PUZZLE_STATE.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <map>
#include <sstream>

#include <pugixml.hpp>

#include "ST/files/GetXML.h"

namespace GAME {
namespace {

std::string Float(float v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

void Put(pugi::xml_node& n, const char* name, const std::string& v) { n.append_attribute(name) = v.c_str(); }
void Put(pugi::xml_node& n, const char* name, int v) { n.append_attribute(name) = v; }
void PutBool(pugi::xml_node& n, const char* name, bool v) { n.append_attribute(name) = v ? "true" : "false"; }
void PutFloat(pugi::xml_node& n, const char* name, float v) { n.append_attribute(name) = Float(v).c_str(); }

bool Finite(float v) { return std::isfinite(v); }

void Keep(int& v, int low, int high) { v = std::clamp(v, low, high); }

// A group number beyond what the cut gives: the groups are numbered afresh
// in the order they are met, so that no two of them become one.
void RenumberGroups(std::vector<PUZZLE_STATE::PIECE>& pieces, int most)
{
    if (std::none_of(pieces.begin(), pieces.end(), [most](const PUZZLE_STATE::PIECE& p) { return p.group > most; }))
        return;
    std::map<int, int> numbers;
    for (PUZZLE_STATE::PIECE& p : pieces) {
        if (p.group <= 0)
            continue;
        const auto [at, added] = numbers.emplace(p.group, static_cast<int>(numbers.size()) + 1);
        p.group = at->second;
    }
}

} // namespace

int PUZZLE_STATE::MostScore(int cut)
{
    const int64_t n = std::max(cut, 1);
    const int64_t most = (n - 1) * (static_cast<int64_t>(MOST_SPEED) * n + 12) + n;
    return static_cast<int>(std::min<int64_t>(most, std::numeric_limits<int32_t>::max()));
}

void PUZZLE_STATE::KeepInRange(int cut)
{
    cut = std::clamp(cut, 4, MAX_PIECES);
    Keep(joinsMade, 0, cut - 1);
    Keep(joinsMissing, 1, cut);
    Keep(quickJoins, 0, cut - 1);
    Keep(groupCounter, 0, cut);
    Keep(borderParts, 0, 2 * cut);
    Keep(frameSize, 0, cut);
    Keep(speedSum, 0, MOST_SPEED * (cut - 1));
    Keep(score, 0, MostScore(cut));
    Keep(hintsUsed, 0, MOST_COUNT);
    Keep(distortPercent, 0, 100);
    playTime = std::clamp(playTime, 0.0f, MOST_SECONDS);
    timeSinceJoin = std::clamp(timeSinceJoin, 0.0f, MOST_SECONDS);
    if (timeSinceJoin > 0.0f && timeSinceJoin < 0.001f)
        timeSinceJoin = 0.001f;
    // A cut has as many pieces as it has: more are never read.
    if (pieces.size() > static_cast<size_t>(cut))
        pieces.resize(static_cast<size_t>(cut));
    RenumberGroups(pieces, cut);
}

bool PUZZLE_STATE::SafeRelative(const std::string& path)
{
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos)
        return false;
    for (const char c : path)
        if (static_cast<unsigned char>(c) < 0x20)
            return false;
    std::stringstream parts(path);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part == "..")
            return false;
    return true;
}

std::string PUZZLE_STATE::Xml() const
{
    pugi::xml_document doc;
    pugi::xml_node s = doc.append_child("Save");
    Put(s, "ImgAdr", picture);
    Put(s, "ImgSmAdr", thumbnail);
    Put(s, "ImgPkAdr", pack);
    Put(s, "ImgPss", std::string("0000"));
    Put(s, "Min", shortSide);
    Put(s, "distort", distortPercent);
    Put(s, "typeborder", extraOption);
    PutBool(s, "fly", floating);
    PutBool(s, "frame", pictureView);
    PutFloat(s, "regT", timeSinceJoin);
    PutFloat(s, "regTa", playTime);
    Put(s, "regH", hintsUsed);
    Put(s, "regCg", joinsMade);
    Put(s, "regSc", score);
    Put(s, "regPf", speedSum);
    Put(s, "regBr", borderParts);
    Put(s, "regF", joinsMissing);
    PutBool(s, "rt", rotation);
    Put(s, "regGVN", pocketUsed ? 1 : 0);
    Put(s, "regGVN2", sortUsed ? 1 : 0);
    Put(s, "regFastGlue", quickJoins);
    Put(s, "regFinishP", frameSize);
    Put(s, "regRes", resolution);
    Put(s, "cstr", groupCounter);
    if (!continues.empty())
        Put(s, "continues", continues);
    for (const PIECE& p : pieces) {
        pugi::xml_node n = s.append_child("Piece");
        PutFloat(n, "posx", p.x);
        PutFloat(n, "posy", p.y);
        Put(n, "trt", p.rotation);
        Put(n, "nstr", p.group);
        Put(n, "BK", p.inPocket ? 1 : 0);
    }
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_indent, pugi::encoding_auto);
    return out.str();
}

bool PUZZLE_STATE::Read(const std::string& path, std::string& why)
{
    pugi::xml_document doc;
    if (!QAL::LoadXmlFile(doc, path.c_str())) {
        why = "not a readable XML file";
        return false;
    }
    const pugi::xml_node s = doc.first_child();
    if (std::string(s.name()) != "Save") {
        why = "no Save element";
        return false;
    }
    picture = s.attribute("ImgAdr").value();
    thumbnail = s.attribute("ImgSmAdr").value();
    pack = s.attribute("ImgPkAdr").value();
    if (!SafeRelative(picture) || (!thumbnail.empty() && !SafeRelative(thumbnail)) ||
        (!pack.empty() && !SafeRelative(pack))) {
        why = "a picture or pack outside the game's data";
        return false;
    }
    shortSide = s.attribute("Min").as_int();
    if (shortSide < 2 || shortSide > MAX_SHORT_SIDE) {
        why = "a piece count no cut can make";
        return false;
    }
    distortPercent = s.attribute("distort").as_int();
    extraOption = s.attribute("typeborder").as_bool() ? 1 : 0;
    floating = s.attribute("fly").as_bool();
    pictureView = s.attribute("frame").as_bool();
    timeSinceJoin = s.attribute("regT").as_float();
    playTime = s.attribute("regTa").as_float();
    hintsUsed = s.attribute("regH").as_int();
    joinsMade = s.attribute("regCg").as_int();
    score = s.attribute("regSc").as_int();
    speedSum = s.attribute("regPf").as_int();
    borderParts = s.attribute("regBr").as_int();
    joinsMissing = s.attribute("regF").as_int();
    rotation = s.attribute("rt").as_bool();
    pocketUsed = s.attribute("regGVN").as_int() != 0;
    sortUsed = s.attribute("regGVN2").as_int() != 0;
    quickJoins = s.attribute("regFastGlue").as_int();
    frameSize = s.attribute("regFinishP").as_int();
    resolution = s.attribute("regRes").as_int();
    groupCounter = s.attribute("cstr").as_int();
    continues = s.attribute("continues").value();
    if (!Finite(timeSinceJoin) || !Finite(playTime)) {
        why = "a time that is not a number";
        return false;
    }
    pieces.clear();
    for (const pugi::xml_node& n : s.children("Piece")) {
        if (pieces.size() >= static_cast<size_t>(MAX_PIECES))
            break;  // more than any cut makes; the rest would be ignored anyway
        PIECE p;
        p.x = n.attribute("posx").as_float();
        p.y = n.attribute("posy").as_float();
        if (!Finite(p.x) || !Finite(p.y)) {
            why = "a piece position that is not a number";
            return false;
        }
        p.rotation = ((n.attribute("trt").as_int() % 4) + 4) % 4;
        p.group = std::max(0, n.attribute("nstr").as_int());
        p.inPocket = n.attribute("BK").as_int() != 0;
        pieces.push_back(p);
    }
    KeepInRange(MAX_PIECES);
    return true;
}

} // namespace GAME
