#include "tools/bake/PictureCatalog.h"

#include "tools/bake/PicturePatterns.h"

namespace BAKE {

namespace {

const std::string kMate = "/usr/share/backgrounds/mate/";
const std::string kPlasma = "/usr/share/wallpapers/";
const std::string kLomiri = "/usr/share/backgrounds/";

PhotoSource Mate(const std::string& file, const std::string& author, double cx = 0.5, double cy = 0.5,
                 double zoom = 1.0)
{
    return {kMate + file, "mate-backgrounds", author, "GPL-2+", cx, cy, zoom};
}

PhotoSource Plasma(const std::string& wallpaper, const std::string& file, const std::string& author,
                   const std::string& licence, double cx = 0.5, double cy = 0.5, double zoom = 1.0)
{
    return {kPlasma + wallpaper + "/contents/images/" + file, "plasma-workspace-wallpapers", author, licence,
            cx, cy, zoom};
}

PhotoSource Lomiri(const std::string& file, const std::string& author, const std::string& licence,
                   double cx = 0.5, double cy = 0.5, double zoom = 1.0)
{
    return {kLomiri + file, "lomiri-wallpapers-16.04", author, licence, cx, cy, zoom};
}

PictureSpec Photo(const std::string& name, PictureShape shape, int shortSide, bool rotation, PhotoSource source)
{
    PictureSpec recipe;
    recipe.name = name;
    recipe.shape = shape;
    recipe.shortSide = shortSide;
    recipe.rotation = rotation;
    recipe.photo = std::move(source);
    return recipe;
}

PictureSpec Pattern(const std::string& name, PictureShape shape, int shortSide, bool rotation,
                    PatternPainter painter, uint32_t seed)
{
    PictureSpec recipe;
    recipe.name = name;
    recipe.shape = shape;
    recipe.shortSide = shortSide;
    recipe.rotation = rotation;
    recipe.painter = painter;
    recipe.seed = seed;
    return recipe;
}

// Close-ups: flowers, grass, leaves and the small things living on them.
PictureGroup Flowers()
{
    const std::string barbin = "Charles Barbin";
    return {"Flowers and leaves",
            {
                Photo("fresh_flower", kShape4x3, 6, false, Mate("nature/FreshFlower.jpg", "Jens Ansorg", 0.45, 0.5, 1.15)),
                Photo("marigold", kShape4x3, 5, false, Mate("nature/Garden.jpg", barbin, 0.74, 0.45, 1.6)),
                Photo("yellow_flower", kShape4x3, 0, true, Mate("nature/YellowFlower.jpg", barbin, 0.64, 0.62, 1.35)),
                Photo("ladybird", kShape16x10, 8, true, Mate("nature/LadyBird.jpg", barbin)),
                Photo("rain_drops", kShape16x10, 4, false,
                      Mate("nature/RainDrops.jpg", "\"blackcombwhistler07\"")),
                Photo("dune_grass", kShape16x9, 5, false,
                      Mate("nature/Dune.jpg", "Marco Cogoni, Hylke Bons", 0.5, 0.62)),
                Photo("dandelions", kShape16x9, 6, true,
                      Lomiri("seeding_by_Clements_Engelhardt.jpg", "Clemens Engelhardt", "CC0-1.0")),
                Photo("fallen_leaf", kShape4x3, 9, false,
                      Plasma("FallenLeaf", "2560x1600.jpg", "Martin Klapetek", "LGPLv3", 0.6, 0.5, 1.1)),
                Photo("dragonfly", kShape4x3, 0, false,
                      Lomiri("Dragonfly_by_Bolly.jpg", "\"Bolly\"", "CC-BY-SA-4.0", 0.52, 0.45, 1.3)),
                Photo("meadow", kShape4x3, 0, true,
                      Mate("nature/GreenMeadow.jpg", "Timothy Schellhase, Lapo Calamandrei")),
            }};
}

PictureGroup Landscapes()
{
    const std::string risto = "Risto Saukonpää";
    const std::string aitzol = "Aitzol Berasategi";
    return {"Landscapes",
            {
                Photo("boats", kShape16x9, 6, false,
                      Plasma("EveningGlow", "2560x1600.jpg", "Ian Hex", "LGPLv3", 0.5, 0.55)),
                Photo("forest_path", kShape4x3, 0, false,
                      Plasma("Path", "2560x1600.jpg", risto, "LGPLv3", 0.45, 0.5)),
                Photo("autumn_mountains", kShape16x9, 5, true,
                      Lomiri("aitzgorri_by_Aitzol_Berasategi.jpg", aitzol, "CC-BY-4.0", 0.5, 0.45)),
                Photo("mountain_creek", kShape4x3, 9, false,
                      Lomiri("life_by_Aitzol_Berasategi.jpg", aitzol, "CC-BY-4.0")),
                Photo("picos", kShape4x3, 4, false,
                      Lomiri("picosdeeuropa_by_Aitzol_Berasategi.jpg", aitzol, "CC-BY-4.0")),
                Photo("sunset_hills", kShape16x9, 0, true,
                      Lomiri("sunset_by_Aitzol_Berasategi.jpg", aitzol, "CC-BY-4.0", 0.5, 0.64, 1.25)),
                Photo("pier", kShape16x10, 3, false,
                      Plasma("BytheWater", "2560x1600.jpg", "Maciej Wiklo", "LGPLv3")),
                Photo("moss_forest", kShape16x10, 10, true,
                      Plasma("OneStandsOut", "2560x1600.jpg", risto, "LGPLv3")),
            }};
}

PictureGroup Things()
{
    return {"Things and paintings",
            {
                Photo("cups", kShape16x10, 6, true,
                      Plasma("ColorfulCups", "2560x1600.jpg", "Dmitri Popov", "LGPLv3")),
                Photo("brushes", kShape4x3, 8, true,
                      Lomiri("Picture_1A_by_freespace.jpg", "Trevor \"Freespace\"", "CC-BY-4.0")),
                Photo("fig", kShape4x3, 3, false,
                      Lomiri("Picture_0B_by_freespace.jpg", "Trevor \"Freespace\"", "CC-BY-4.0", 0.55, 0.55, 1.25)),
                Photo("elephants", kShape16x9, 7, true, Mate("abstract/Elephants.jpg", "Wyng Stancikaite")),
                Photo("wine", kShape3x4, 5, false, Lomiri("Wine_by_Jakkub_Mede.jpg", "Jakub Mede", "CC-BY-4.0")),
                Photo("spaniels", kShape3x4, 0, false,
                      Lomiri("friends_by_Aitzol_Berasategi.jpg", "Aitzol Berasategi", "CC-BY-4.0", 0.5, 0.45)),
                Photo("rocket_landing", kShape16x9, 0, false,
                      Plasma("SafeLanding", "5120x2880.jpg", "Louis Durrant", "CC-BY-SA-4.0")),
                Photo("autumn_tree", kShape4x3, 4, false,
                      Plasma("Autumn", "1920x1200.jpg", "RJ Quiralta", "LGPLv3", 0.62, 0.5)),
            }};
}

PictureGroup Patterns()
{
    return {"Patterns",
            {
                Pattern("glass", kShape4x3, 6, false, PaintStainedGlass, 11),
                Pattern("ribbons", kShape16x9, 0, true, PaintTruchet, 5),
                Pattern("marble", kShape4x3, 5, false, PaintMarble, 2),
                Pattern("seahorse_valley", kShape16x10, 8, false, PaintFractal, 3),
                Pattern("quilt", kShape4x3, 6, true, PaintQuilt, 7),
                Pattern("glass_window", kShape3x4, 4, false, PaintStainedGlass, 21),
                Pattern("marbled_paper", kShape16x9, 0, true, PaintMarble, 13),
                Pattern("knots", kShape4x3, 9, true, PaintTruchet, 8),
                Pattern("painted_valley", kShape4x3, 0, false, PaintLandscape, 4),
            }};
}

} // namespace

std::vector<PictureGroup> PictureBook()
{
    return {Flowers(), Landscapes(), Things(), Patterns()};
}

} // namespace BAKE
