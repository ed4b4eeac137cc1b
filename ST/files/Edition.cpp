#include "ST/files/Edition.h"

#include <string>

#include "ST/core/Trace.h"
#include "ST/files/GetXML.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/files/iFile.h"

EDITION_CONF gEdition;

namespace {

struct EditionNode {
    const char* name;
    std::string EDITION_CONF::*field;
    const char* missingTrace;
};

const EditionNode kNodes[] = {
    {"url_file", &EDITION_CONF::urlFile, " node \"url_file\" not found"},
    {"exe_file", &EDITION_CONF::exeFile, " node \"exe_file\" not found"},
    {"splash1", &EDITION_CONF::splash1, " node \"nodeSplash1\" not found"},
    {"splash2", &EDITION_CONF::splash2, " node \"nodeSplash2\" not found"},
};

// All four values, or nothing: a half-named edition is no edition.
bool ReadEdition(const pugi::xml_node& conf, EDITION_CONF& edition)
{
    EDITION_CONF read;
    for (const EditionNode& n : kNodes) {
        const pugi::xml_node node = conf.child(n.name);
        if (!node) {
            QAL::Trace(n.missingTrace);
            return false;
        }
        read.*n.field = node.attribute("param").value();
    }
    edition = read;
    return true;
}

std::unique_ptr<pugi::xml_document> GetEditionDocument()
{
    const QAL::PACK_SCOPE edition(C_NAME_PACK_EDITION, C_PAS_EDITION);
    return QAL::GetXML("editions.xml");
}

} // namespace

void LoadEdition()
{
    QAL::Trace("LoadEdition...");
    const std::unique_ptr<pugi::xml_document> doc = GetEditionDocument();
    if (doc != nullptr && ReadEdition(doc->document_element(), gEdition))
        QAL::Trace("LoadEdition... OK");
}
