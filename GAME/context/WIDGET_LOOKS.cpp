#include "GAME/context/WIDGET_LOOKS.h"

namespace GAME {

JLISTBOX::LOOK PlayerListLook(const CONTEXT& context)
{
    const RESOURCE_NAMES& res = context.res;
    return {res.chPLAYERSBACK, res.chPLAYERSSTROKE, res.chPTNS_GM_SLIDER, res.chBUTTONMINUS, res.chBUTTONPLUS,
            context.cfg.C_FONT_MAIN_COLOR};
}

QAL::JDIALOGEDIT::LOOK NameDialogLook(const CONTEXT& context)
{
    const RESOURCE_NAMES& res = context.res;
    return {res.chWINDOWMINI, res.chBUTTON_OK, res.chBUTTON_CANCEL, context.text.chTEXT_NEW_PLAYER_HEADER,
            context.text.chTEXT_NEW_PLAYER_PLEASE, context.cfg.C_FONT_MAIN_COLOR};
}

} // namespace GAME
