#pragma once
// A bitmap font for widget tests: every glyph is a solid w x h block of its
// own colour on one page row, and the font's size (its line height) is
// chosen freely.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "PngFile.h"
#include "TextFile.h"

// glyphs: (code, colour) pairs, laid out left to right.
inline void WriteBlockFont(const std::string& fnt, int size, int w, int h,
                           const std::vector<std::pair<int, uint32_t>>& glyphs)
{
    const std::string page = fnt + ".png";
    const int pageW = w * static_cast<int>(glyphs.size());
    std::vector<uint32_t> texels(static_cast<size_t>(pageW * h));
    std::string chars;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const int x0 = static_cast<int>(i) * w;
        for (int y = 0; y < h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                texels[static_cast<size_t>(y * pageW + x)] = glyphs[i].second;
        chars += "<char id=\"" + std::to_string(glyphs[i].first) + "\" x=\"" + std::to_string(x0) +
                 "\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
    }
    WritePng(page, pageW, h, texels);
    WriteTextFile(fnt, "<font><info size=\"" + std::to_string(size) + "\"/><common/><pages><page file=\"" + page +
                           "\"/></pages><chars count=\"" + std::to_string(glyphs.size()) + "\">" + chars +
                           "</chars></font>");
}
