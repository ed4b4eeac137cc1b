#pragma once
// The puzzle being played: the picture and its cut into piece textures, the
// play field with its sprites, layers and effects, and the pointer turned
// into the board's moves. The pieces' state and the rules, the hands among
// them, live on the board; callers reach them there. What a frame of play
// leads to is told to the controller by name; the windows over the puzzle
// are the controller's.
//
// Pieces are addressed two ways: by place (row * columns + column, fixed)
// and by position in the drawing order (front = topmost). The members of a
// group always lie next to each other in the drawing order.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GAME/puzzle/CUT_LAYOUT.h"
#include "GAME/puzzle/GRID_PREVIEW.h"
#include "GAME/puzzle/PLAY_RESULT.h"
#include "GAME/puzzle/PUZZLE_BOARD.h"
#include "GAME/puzzle/PUZZLE_PIECES.h"
#include "GAME/puzzle/PUZZLE_SCORE.h"
#include "GAME/puzzle/REG.h"
#include "GAME/puzzle/FLUING_FRAME.h"
#include "GAME/puzzle/PUZZLE_POCKET.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/CACHED_LAYER.h"
#include "ST/gfx/STE.h"
#include "ST/gfx/STO.h"
#include "ST/core/iPOINT.h"

class PARTIC_CIRCLE;
namespace QAL {
class PARTIC;
}

// The small font, made by the puzzle; null while there is none.
extern QAL::JFONT* smallFont;

namespace GAME {

struct PUZZLE_STATE;

class PUZZLE_PIECES_SYSTEM : public JST::STO {
public:
    enum STAGE { STAGE_MADE = 0, STAGE_PICTURE = 1, STAGE_PREVIEW = 2, STAGE_CUT = 3, STAGE_PLAY = 4 };
    using RESULT = PLAY_RESULT;

    // The pieces' state and the rules.
    PUZZLE_BOARD board;

    // Set-up.
    int pieceCount = 0;      // along the shorter side of the picture
    float distortion = 0.0f; // 0..1, more is taken as 1
    bool rotationAllowed = false;
    int extraOption = 0;
    std::string picturePath;
    std::string smallPicturePath;
    std::string packName;
    std::unique_ptr<JSPRITE> picture;
    std::unique_ptr<JSPRITE> grid;  // the cut mask, and the cut preview
    CUT_LAYOUT layout;  // the cut's geometry, with the outline of every piece

    // How far the puzzle is made. Only the steps below and the frames move
    // it on: its owner shows the picture with the cut's grid over it,
    // begins the cut (the next frame cuts and scatters) or plays a restored
    // save on.
    STAGE Stage() const { return stage; }
    void ShowPreview() { stage = STAGE_PREVIEW; }
    void StartCut() { stage = STAGE_CUT; }
    void PlayRestored() { stage = STAGE_PLAY; }

    // The drawn pieces, by place: each shows the board's piece of its place.
    // The cut lays both; nothing else replaces the board's pieces.
    std::vector<std::unique_ptr<PUZZLE_PIECES>> drawn;
    // The drawn piece that shows p, or null when the cut made none.
    PUZZLE_PIECES* Drawn(const BOARD_PIECE& p) const;

    // The pace of the frame's wave and the count of the win's flashes.
    float waveStep = 0.0f;
    int flashCount = 0;
    PUZZLE_SCORE scoreView;

    // Tools of the play panel; all off at the start.
    bool pictureView = false;
    bool litleFrameShown = false;
    bool magnifier = false;

    // The player's choices the hands follow in a frame of play.
    struct CHOICES {
        bool quickPlacement = false;  // a piece dropped near its home goes there
        bool helpsWanted = false;     // the player's helps are on
    };
    // Told by the controller: the first help is closed, the pocket help may follow.
    void FirstHelpClosed() { firstHelpClosed = true; }

    // What the play field shows besides the pieces.
    std::unique_ptr<PUZZLE_POCKET> pocket;
    std::unique_ptr<FLUING_FRAME> litleFrame;  // the floating picture, made with the picture
    std::vector<JST::STE*> effects;  // owned

    // The end of a puzzle.
    std::unique_ptr<REG> winRecord;  // filled by LevelWin, the trophies left to the controller
    bool won = false;                // the win is recorded
    std::string savePath;            // the save this puzzle was resumed from, or last saved to
    bool savedAtOtherScreen = false; // the resumed save was made at another screen size
    bool layersOff = false;          // draw without the render layers (to compare)

    // Made empty: no picture, no pieces, the play area from the screen.
    PUZZLE_PIECES_SYSTEM();
    ~PUZZLE_PIECES_SYSTEM() override;
    PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
    PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

    // A frame: the set-up stages, or one of play with the player's choices.
    RESULT Step(const CHOICES& choices);
    // A frame without a player: none of the choices on.
    int Update(int, float) override { return static_cast<int>(Step({})); }
    int Render(int) override;
    int Message(int) override { return 0; }
    void PostRender();
    void Exit() {}

    // Set-up.
    // The picture is read from the pack named, with its password, or from
    // a plain file when pack is null; a save of the puzzle names that pack.
    void Init(const char* path, char* pack, char* password, int count, int availableHeight, bool rotation,
              float distort, int extra);
    void SetOptions(int count, float distort, bool rotation, int extra);
    void SetSize(float sx, float sy) override;
    void SetSmImg(const char* path);
    void SetClip(int width, int height);
    void Reset(int height);
    void ResetRegistr();

    // Cutting.
    void DrawGrid(unsigned long color, int mode, unsigned long texture);
    // The set-up preview: the grid for the current options is built off
    // the frame thread; TakeGrid shows the newest one finished (true then).
    void RequestGrid(unsigned long color);
    bool TakeGrid();
    void Narezator();
    static void DrawBeauty(unsigned long texture, JST::iPOINT size);
    static void SmoothAlpha(unsigned long texture);
    static int GetPowerPixel(const uint32_t* texels, JST::iPOINT size, int y, int x, unsigned char alpha);
    static uint32_t GetAnyPix(const uint32_t* texels, JST::iPOINT size, int y, int x);

    // Joining and scoring: the board's rules, then their sounds and effects.
    bool Banzai(int index);
    bool TestFastCollector(int index);

    // What the hands see of the pocket now.
    POCKET_SIGHT PocketSight() const;

    // The play panel's tools. Each toggle answers whether its tool is now on.
    bool Help();  // true: two loose pieces that fit now glow
    void Sort();
    bool bShowFrame();
    bool SetBorder();  // unchanged once the frame is complete
    bool bShowLitleFrame();
    bool SetMagnifer();

    // Saving and resuming. Saving writes nothing before the pieces are cut;
    // loading refuses (false, with a trace) a file it cannot resume, and
    // leaves the file as it is.
    PUZZLE_STATE TakeState(int resolution) const;
    // Whether there is anything to save: the pieces are cut.
    bool HasCut() const { return stage == STAGE_PLAY && !board.pieces.empty(); }
    bool SavePuzzleState(const std::string& folder, int resolution);
    bool LoadPuzzleState(const std::string& path, int resolution);

    // The finished frame brought upright to where the picture lies; each
    // frame of play does it once the frame is complete.
    void BorderToCenter();

    // Drawing.
    void SetColored(unsigned long color);
    // Whether the last frame showed the table's still pieces from the layer.
    bool TableFromLayer() const { return tableCache.look != 0; }

private:
    STAGE stage = STAGE_MADE;
    bool firstHelpClosed = false;
    float hintTimer = 0.0f;  // since the hint's last sparkles

    // What the play field shows besides the pieces and the pocket.
    std::unique_ptr<JSPRITE> table;
    std::unique_ptr<JSPRITE> scorePanel;
    std::unique_ptr<JSPRITE> bonus;
    std::unique_ptr<JSPRITE> trail;
    std::unique_ptr<JSPRITE> selection;
    std::unique_ptr<JSPRITE> magnifierSprite;
    std::unique_ptr<JSPRITE> litlePicture;  // the picture at the floating size
    std::unique_ptr<QAL::JFONT> smallFontOwned;

    unsigned long gridTexture = 0;
    GRID_PREVIEW gridPreview;
    // The table with the pieces lying on it, and the pocket with its
    // pieces: drawn again only when they change.
    QAL::CACHED_LAYER tableCache;
    QAL::CACHED_LAYER pocketCache;

    enum PULSE { PULSE_NONE, PULSE_FRONT, PULSE_BACK, PULSE_SCATTERED };
    PARTIC_CIRCLE* ownHelp = nullptr;  // the emitters this puzzle made
    PARTIC_CIRCLE* ownGlue = nullptr;
    QAL::PARTIC* ownBullet = nullptr;

    void SetFrame();
    void DrawGrid3px(unsigned long colorKey);
    unsigned long CutGrid(int seedX, int seedY, unsigned long pictureCopy, int width, int height, int cw, int ch,
                          int column, int row);

    void Campai(int a, int b);
    void GlueNstr(int index);
    int CalculateRegistr(int a, int b);
    void eCreateGlue(int x, int y, const std::string& text);

    void Routin();
    void LevelWin();

    void RenderFrame();
    void RenderGrid();
    // The still pieces of the drawing-order positions from..to-1.
    void RenderPieces(int from = 0, int to = 1 << 30);
    int DrawPieceShadowNstr(int index);
    void Odnoklasniki();
    void RenderLitleFrame();
    void MakeLitlePicture(JST::iPOINT size);

    // Short-lived effects.
    void eAdd(JST::STE* effect);
    void UpdateEffects();
    void RenderEffects();
    void eCreateExpense(const std::string& text, int x, int y);
    void eCreateBulletPartic(int x, int y);

    void MakePlayField();
    void FreePlayField();
    RESULT UpdatePlay(const CHOICES& choices);
    void RenderPlay();
    void RenderTableBase();
    bool Pulsing(const BOARD_PIECE& p) const;
    PULSE FindPulse(int& split) const;
    uint64_t TableLook(int from, int to, bool withBase) const;
    void RenderPocket();
    bool PocketAnimated() const;
    uint64_t PocketLook() const;
    void AddPieceLook(QAL::LOOK_HASH& h, const BOARD_PIECE& p) const;
    void TellEvents();
    void RunTimers(float dt);
    void EmitHintSparkles();
    void DrawTablePieces(bool lifted, int from = 0, int to = 1 << 30);
    void DrawSelectionBand();
    void DrawMagnifier();
    // The player's hands: the pointer turned into the board's moves.
    RESULT PlayerActivity(const CHOICES& choices);
    RESULT RightPress(int x, int y);
    // pocketHelp: the player's helps are on and the first help is closed.
    RESULT LeftPress(int x, int y, bool overPocket, bool pocketHelp);
    RESULT LitleFrameActivity(bool& handled);
    RESULT LeftRelease(bool overPocket, bool quickPlacement);
    // Plays what the hands did; the hint put away is told to the controller.
    RESULT Heard(const BOARD_HANDS::DID& did);
    bool PocketOpen() const { return pocket && pocket->open; }

    std::string SaveFileName(const std::string& folder) const;

    void PlaceSprites(int availableHeight);
    // Where the corner piece's centre lies when the picture is complete.
    JST::iPOINT HomeCorner(float cx, float cy) const;
};

} // namespace GAME
