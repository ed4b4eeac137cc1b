#pragma once
// The puzzle being played: the picture, its cut into pieces, the pieces on
// the table with their groups and drawing order, and the joining rules with
// their counters and score.
//
// Pieces are addressed two ways: by place (row * columns + column, fixed)
// and by position in the drawing order (front = topmost). The members of a
// group always lie next to each other in the drawing order.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "GAME/puzzle/PUZZLE_PIECES.h"
#include "GAME/puzzle/PUZZLE_SCORE.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/gfx/STO.h"
#include "ST/gfx/iPOINT.h"

namespace GAME {

struct PUZZLE_PLAYER_PROFILE;

class PUZZLE_PIECES_SYSTEM : public JST::STO {
public:
    static constexpr int OUTLINE_POINTS = 24;

    enum STAGE { STAGE_MADE = 0, STAGE_PICTURE = 1, STAGE_PREVIEW = 2, STAGE_CUT = 3, STAGE_PLAY = 4 };

    // Set-up.
    int pieceCount = 0;      // along the shorter side of the picture
    float distortion = 0.0f; // 0..1, more is taken as 1
    bool rotationAllowed = false;
    int extraOption = 0;
    PUZZLE_PLAYER_PROFILE* player = nullptr;  // not owned
    std::string picturePath;
    std::string smallPicturePath;
    std::string packName;
    std::unique_ptr<JSPRITE> picture;
    std::unique_ptr<JSPRITE> grid;  // the cut mask, and the cut preview
    int columns = 0;
    int rows = 0;
    std::vector<JST::iPOINT> outlines;  // OUTLINE_POINTS per piece, by place
    int left = 0, top = 0, right = 0, bottom = 0;  // the play area
    int stage = STAGE_MADE;

    std::vector<PUZZLE_PIECES*> pieces;  // by place; owned
    std::deque<PUZZLE_PIECES*> order;    // drawing order, front = topmost
    std::vector<PUZZLE_PIECES*> borderRing;  // clockwise from the top-left corner

    // Counters of the joins.
    int joinsMissing = 0;    // the picture is complete at 1
    int borderParts = 0;     // the frame is complete at 1 or less
    int frameSize = 0;
    int partSize1 = 0, partSize2 = 0, partSum = 0;
    int joinsMade = 0;
    int quickJoins = 0;      // made within 2 s of picking the piece up
    int speedSum = 0;
    int score = 0;
    int groupCounter = 0;    // last group number given out
    float timeSinceJoin = 0.0f;
    float playTime = 0.0f;

    // State shared with the play field and its tools.
    bool borderOnly = false;
    bool borderButtonUp = false;  // the frame is done: the panel releases its border button
    float holdTime = 0.0f;        // seconds the dropped piece was held
    int droppedGroup = -1;
    int glowGroup = -1;
    float glowTimer = 0.0f;
    bool helpActive = false;
    int hintsUsed = 0;
    bool pocketUsed = false;
    bool sortUsed = false;
    int waveIndex = -1;           // border wave: -1 idle, -2 done
    float waveTimer = 0.0f;
    float waveStep = 0.0f;
    int flashIndex = -1;          // win flashes: -1 idle, -2 done
    float flashTimer = 0.0f;
    int flashCount = 0;
    PUZZLE_SCORE scoreView;

    // Made empty: no picture, no pieces, the play area from the screen.
    PUZZLE_PIECES_SYSTEM();
    ~PUZZLE_PIECES_SYSTEM() override;
    PUZZLE_PIECES_SYSTEM(const PUZZLE_PIECES_SYSTEM&) = delete;
    PUZZLE_PIECES_SYSTEM& operator=(const PUZZLE_PIECES_SYSTEM&) = delete;

    int Update(int, float) override;
    int Render(int) override;
    int Message(int) override { return 0; }

    // Set-up.
    void Init(const char* path, int count, int availableHeight, PUZZLE_PLAYER_PROFILE* settings, bool rotation,
              float distort, int extra);
    void SetOptions(int count, float distort, bool rotation, int extra);
    void SetSize(float sx, float sy) override;
    void SetSmImg(const char* path);
    void SetClip(int width, int height);
    void Reset(int height);
    void SetFrame();
    void ResetRegistr();

    // Cutting.
    void DrawGrid(unsigned long color, int mode, unsigned long texture);
    void DrawGrid3px(unsigned long colorKey);
    void Narezator();
    unsigned long CutGrid(int seedX, int seedY, unsigned long pictureCopy, int width, int height, int cw, int ch,
                          int column, int row);
    static void InitPuzzleEar(JST::iPOINT* ear);
    static void ChangeCoordFromVector(int x0, int y0, int x1, int y1, JST::iPOINT* ear, bool flip);
    static void DrawBeauty(unsigned long texture, JST::iPOINT size);
    static void SmoothAlpha(unsigned long texture);
    static int GetPowerPixel(const uint32_t* texels, JST::iPOINT size, int y, int x, unsigned char alpha);
    static uint32_t GetAnyPix(const uint32_t* texels, JST::iPOINT size, int y, int x);
    void CompleteVectorBorder();
    // The grid for a picture of w x h texels and the current piece count.
    void GridSize(int w, int h, int& cols, int& rws, int& cw, int& ch) const;
    const JST::iPOINT* Outline(int column, int row) const;

    // Groups and drawing order; indices are drawing-order positions.
    void SetNewStrTo(int oldGroup, int newGroup);
    void MoveStr(int group, float dx, float dy, bool evenFrame = false);
    void MoveVstr(float dx, float dy);
    void PieceMove(int index, float dx, float dy);
    void PieceMoveRot(int place, float dx, float dy);
    void RotStr(int group, float x, float y);
    void SwapStrDown(int group, int index, bool lift);
    void SwapStrUp(int group, bool lower);
    int SwapDown(int index);
    void SwapVstr();
    int VidelStr(int index);
    void GlowNstr(int group);
    void ChangeShadow(int direction, int group, bool set);
    void ChangeShadowVstr(int direction);
    void ResetAllocation();
    void Debug();
    void HelpOff();
    bool FrameComplete() const { return borderParts <= 1; }
    // The group of the corner piece once the frame is complete, else -1.
    int FrameGroup() const;
    int IndexOf(const PUZZLE_PIECES* piece) const;
    int GroupSize(int group) const;

    // Joining and scoring.
    bool RadiusTest(int a, int b) const;
    int TestTwo(int a, int b) const;
    bool GlueTest(int a, int b) const;
    void GlueTwo(int a, int b);
    void Campai(int a, int b);
    bool Banzai(int index);
    void GlueNstr(int index);
    int CalculateRegistr(int a, int b);
    void CheckRegistr(int group1, int group2, bool flag);
    bool TestFastCollector(int index);
    void DisablePieces(int index);
    void eCreateGlue(int x, int y, const std::string& text);

    // Drawing.
    void RenderFrame();
    void RenderGrid();
    void RenderPieces();
    int DrawPieceShadowNstr(int index);

private:
    unsigned long gridTexture = 0;

    std::vector<JST::iPOINT> Lattice(int cols, int rws, int cw, int ch, int w, int h) const;
    void PlaceSprites(int availableHeight);
    void ScatterPiece(PIECE_OPT& opt);
    void ReorderGroup(int group, bool toFront);
    void MoveNextTo(PUZZLE_PIECES& a, const PUZZLE_PIECES& b);
    bool InFramePlayArea(const PUZZLE_PIECES& p, float dx, float dy, bool xAxis) const;
    bool IsFrameMember(const PUZZLE_PIECES& p) const;
    void RecountLoaded();
    void BookSizes(const PUZZLE_PIECES& p, const PUZZLE_PIECES& q);
    void BookFrame(const PUZZLE_PIECES& p, const PUZZLE_PIECES& q);
    void PlayJoinSound();
    void BookWin();
};

} // namespace GAME
