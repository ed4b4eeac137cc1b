#include "tools/bake/BakeAll.h"

#include "tools/bake/ArtBaker.h"
#include "tools/bake/DistributionConfig.h"
#include "tools/bake/FontBaker.h"
#include "tools/bake/PictureBaker.h"
#include "tools/bake/SoundBaker.h"

namespace BAKE {

BakeOutput BakeAll(const std::string& assetsDir)
{
    BakeOutput out;
    BakeArt(out, assetsDir);
    BakeFonts(out, assetsDir);
    BakePictures(out, assetsDir);
    BakeSounds(out, assetsDir);
    out.AddFile("config.xml", DistributionConfig());
    out.AddFile("resource.xml", DefaultResourceText());
    for (const QAL::LANGUAGE language : {QAL::LANGUAGE::RUSSIAN, QAL::LANGUAGE::ENGLISH})
        out.AddFile(QAL::StringsFileName(language), DefaultStringsText(language));
    return out;
}

} // namespace BAKE
