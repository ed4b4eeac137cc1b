#pragma once
// The credits: who made the game, then page by page the third-party works
// it ships (photographs, fonts) as the asset baker listed them in CREDITS.
#include <memory>
#include <string>
#include <vector>

#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"

namespace GAME {

// Layout of the makers' page: how far above the window's centre the header
// and the two blocks of names start.
extern const int startText;
extern const int startTextPublisher;
extern const int startTextDeveloper;

class PUZZLE_AUTHORS : public MODAL_WINDOW {
public:
    static constexpr float SOURCE_SCALE = 0.6f;  // of the body font, for the works' lines
    static constexpr int SOURCE_ROWS = 22;       // lines on a page of works

    std::unique_ptr<JSPRITE> picture;
    std::unique_ptr<JBUTTONMAP4> pageButton;  // makers, then each page of works, round again
    std::vector<std::string> sources;         // one work a line
    std::vector<std::string> rows;            // the works as drawn, a long one on two rows or more
    int page = 0;                             // 0 the makers

    // From the current pack (the GUI pack), at the screen's middle; the
    // works come from creditsFile, which is outside input.
    explicit PUZZLE_AUTHORS(const std::string& creditsFile = "CREDITS");
    ~PUZZLE_AUTHORS() override;

    // Closed by OK, Enter or Escape; the page button turns the pages
    // while it is open.
    int Update(int = 0, float = 0.0f) override;

    int PageCount() const;
    // The credits file's works as the window shows them: the header and
    // blank lines dropped, control characters and the local file paths
    // taken out, each line cut to a length that fits, at most a few hundred.
    static std::vector<std::string> ReadSources(const std::string& path);
    // Each line split after a comma wherever it would be wider than width
    // pixels (measure gives a text's width); the rows after a line's first
    // are indented.
    static std::vector<std::string> Wrap(const std::vector<std::string>& lines, int width,
                                         int (*measure)(const std::string&));

private:
    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
    void RenderMakers();
    void RenderSources();
};

} // namespace GAME
