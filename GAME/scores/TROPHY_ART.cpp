#include "GAME/scores/TROPHY_ART.h"

#include <algorithm>

#include "GAME/context/CONTEXT.h"
#include "GAME/scores/TROPHY_RULES.h"

namespace GAME {
namespace {

const char* Text(const char* t) { return t != nullptr ? t : ""; }

} // namespace

std::string TROPHY_ART::Image(int family, int level)
{
    const char* paths[] = {Ctx().res.chTEXT_TROFEI_COLLECTOR_PATH, Ctx().res.chTEXT_TROFEI_JIGSAW_MASTER_PATH,
                           Ctx().res.chTEXT_TROFEI_ENDURANCE_PATH,  Ctx().res.chTEXT_TROFEI_MEDITATION_PATH,
                           Ctx().res.chTEXT_TROFEI_BICH_PATH,       Ctx().res.chTEXT_TROFEI_SAGE_PATH};
    if (family == TROPHY_RULES::LORD)
        return Text(Ctx().res.chTEXT_TROFEI_OVERLORD_PATH);
    if (family < 0 || family >= TROPHY_RULES::LORD)
        return {};
    // A level beyond the last (a damaged record) shows as the last.
    level = std::clamp(level, 1, std::max(1, TROPHY_RULES::LastLevel(family)));
    return Text(paths[family]) + std::to_string(level) + Text(Ctx().res.chTEXT_TROFEI_EXTENSION);
}

const char* TROPHY_ART::PanelHint(int family)
{
    const char* texts[] = {Ctx().text.chTEXT_TROFEI_COLLECTOR, Ctx().text.chTEXT_TROFEI_JIGSAW_MASTER,
                           Ctx().text.chTEXT_TROFEI_ENDURANCE, Ctx().text.chTEXT_TROFEI_MEDITATION,
                           Ctx().text.chTEXT_TROFEI_BICH,      Ctx().text.chTEXT_TROFEI_SAGE,
                           Ctx().text.chTEXT_TROFEI_OVERLORD};
    return family >= 0 && family < TROPHY_RULES::FAMILIES ? Text(texts[family]) : "";
}

const char* TROPHY_ART::WindowHint(int family)
{
    const char* texts[] = {Ctx().text.chTEXT_TROFEI_COLLECTOR_HEADER,  Ctx().text.chTEXT_TROFEI_JIGSAW_MASTER_HEADER,
                           Ctx().text.chTEXT_TROFEI_ENDURANCE_HEADER,  Ctx().text.chTEXT_TROFEI_MEDITATION_HEADER,
                           Ctx().text.chTEXT_TROFEI_BICH_HEADER,       Ctx().text.chTEXT_TROFEI_SAGE_HEADER,
                           Ctx().text.chTEXT_TROFEI_OVERLORD_HEADER};
    return family >= 0 && family < TROPHY_RULES::FAMILIES ? Text(texts[family]) : "";
}

} // namespace GAME
