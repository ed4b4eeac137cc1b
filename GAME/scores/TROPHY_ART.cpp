#include "GAME/scores/TROPHY_ART.h"

#include <algorithm>

#include "GAME/scores/TROPHY_RULES.h"
#include "ST/files/ResourceFile.h"
#include "ST/files/StringTable.h"

namespace GAME {
namespace {

const char* Text(const char* t) { return t != nullptr ? t : ""; }

} // namespace

std::string TROPHY_ART::Image(int family, int level)
{
    const char* paths[] = {chTEXT_TROFEI_COLLECTOR_PATH, chTEXT_TROFEI_JIGSAW_MASTER_PATH,
                           chTEXT_TROFEI_ENDURANCE_PATH,  chTEXT_TROFEI_MEDITATION_PATH,
                           chTEXT_TROFEI_BICH_PATH,       chTEXT_TROFEI_SAGE_PATH};
    if (family == TROPHY_RULES::LORD)
        return Text(chTEXT_TROFEI_OVERLORD_PATH);
    if (family < 0 || family >= TROPHY_RULES::LORD)
        return {};
    // A level beyond the last (a damaged record) shows as the last.
    level = std::clamp(level, 1, std::max(1, TROPHY_RULES::LastLevel(family)));
    return Text(paths[family]) + std::to_string(level) + Text(chTEXT_TROFEI_EXTENSION);
}

const char* TROPHY_ART::PanelHint(int family)
{
    const char* texts[] = {chTEXT_TROFEI_COLLECTOR,  chTEXT_TROFEI_JIGSAW_MASTER, chTEXT_TROFEI_ENDURANCE,
                           chTEXT_TROFEI_MEDITATION, chTEXT_TROFEI_BICH,          chTEXT_TROFEI_SAGE,
                           chTEXT_TROFEI_OVERLORD};
    return family >= 0 && family < TROPHY_RULES::FAMILIES ? Text(texts[family]) : "";
}

const char* TROPHY_ART::WindowHint(int family)
{
    const char* texts[] = {chTEXT_TROFEI_COLLECTOR_HEADER,  chTEXT_TROFEI_JIGSAW_MASTER_HEADER,
                           chTEXT_TROFEI_ENDURANCE_HEADER,  chTEXT_TROFEI_MEDITATION_HEADER,
                           chTEXT_TROFEI_BICH_HEADER,       chTEXT_TROFEI_SAGE_HEADER,
                           chTEXT_TROFEI_OVERLORD_HEADER};
    return family >= 0 && family < TROPHY_RULES::FAMILIES ? Text(texts[family]) : "";
}

} // namespace GAME
