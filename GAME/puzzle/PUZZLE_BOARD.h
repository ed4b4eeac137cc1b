#pragma once
// The puzzle's state and rules, without drawing: the pieces by place and in
// drawing order, their groups, the joining rules with their counters and
// score, and the upkeep of every frame. A copy is a board of plain pieces
// with the same state.
//
// Terms: a piece's place is row * columns + column and never changes; an
// index is a position in the drawing order, front (0) = topmost. A group is
// the set of pieces sharing a group number (0 = on its own); its members
// always lie next to each other in the drawing order. Grid neighbours are
// pieces of adjacent places; they join when dropped next to each other on
// the side where they belong for their turn.
#include <ctime>
#include <vector>

#include "GAME/puzzle/BOARD_EVENT.h"
#include "GAME/puzzle/BOARD_HANDS.h"
#include "GAME/puzzle/BOARD_STATE.h"
#include "GAME/puzzle/BOARD_TOOLS.h"
#include "GAME/puzzle/CUT_LAYOUT.h"
#include "GAME/puzzle/PIECE_SET.h"
#include "GAME/puzzle/REG.h"
#include "GAME/puzzle/WIN_FIGURES.h"

namespace GAME {

class PUZZLE_BOARD : public PIECE_SET {
public:
    int columns = 0;
    int rows = 0;
    int left = 0, top = 0, right = 0, bottom = 0;  // the play area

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

    // What joins set off and the play field reads.
    bool borderOnly = false;
    bool borderButtonUp = false;  // the frame is done: the controller releases the border button
    float holdTime = 0.0f;        // seconds the dropped piece was held
    int droppedGroup = -1;
    int glowGroup = -1;
    float glowTimer = 0.0f;
    bool helpActive = false;
    int waveIndex = -1;           // border wave: -1 idle, -2 done
    float waveTimer = 0.0f;
    int flashIndex = -1;          // win flashes: -1 idle, -2 done
    float flashTimer = 0.0f;

    // The time played and the tools used, for the win's record.
    float playTime = 0.0f;
    int hintsUsed = 0;
    bool pocketUsed = false;
    bool sortUsed = false;
    // The places of the hint's two pieces; -1 before the first hint.
    int hint1Row = -1, hint1Col = -1, hint2Row = -1, hint2Col = -1;

    std::vector<BOARD_EVENT> events;  // since the owner last took them

    // What the player holds and the band being drawn.
    BOARD_HANDS hands;

    // Set-up.
    void SetClip(int width, int height);
    // The play area for a new screen size, the pieces on the table kept
    // where they lay relative to it: each group moves as one, by where its
    // middle goes; the pocket's pieces stay.
    void Refit(int width, int height);
    // Plain pieces for every place of the layout, each at home in the
    // picture, unturned and still; then the counters and the border ring.
    void Lay(const CUT_LAYOUT& layout);
    // Sends freshly laid pieces into play, in the order of their places:
    // each turned at random when turns are allowed, given a resting place
    // in the play area and a start on a circle outside the screen of that
    // size, from where it flies in at 0.5 to 0.8 of the way per second.
    void Scatter(QAL::ST_RANDOM& random, bool turns, JST::iPOINT screen);
    // The counters of a new puzzle, or of a loaded one from its groups; a
    // loaded one keeps its play time, hints and points.
    void ResetRegistr(bool loaded);
    void CompleteVectorBorder();
    std::vector<BOARD_EVENT> TakeEvents();

    // Groups and drawing order; indices are drawing-order positions.
    bool FrameComplete() const { return borderParts <= 1; }
    // The group of the corner piece once the frame is complete, else -1.
    int FrameGroup() const;
    bool IsFrameMember(const BOARD_PIECE& p) const;
    int GroupSize(int group) const;
    // The parts on the table: loose pieces and groups. Each join makes one
    // of two, so this is how many joins are missing, plus one.
    int Parts() const;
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
    void HelpOff();

    // The picture is complete: every join is made.
    bool Complete() const { return joinsMissing == 1; }
    // Every frame of play: the play time and the time since the last join.
    void RunClock(float dt);
    // Every frame: the pieces move on, lose their hover and drift back onto
    // the table, or into the pocket of that size (null: none); a dropped
    // group that has landed goes to the back.
    // True while any piece moves, by itself or drifting back.
    bool Upkeep(float dt, const JST::iPOINT* pocket);
    // Keeps joined pieces exactly spaced; part of every frame's upkeep.
    void Debug();

    // Joining and scoring (BOARD_JOINS).
    bool RadiusTest(int a, int b) const;
    int TestTwo(int a, int b) const;
    bool GlueTest(int a, int b) const;
    void GlueTwo(int a, int b);
    void Campai(int a, int b);
    bool Banzai(int index);
    void GlueNstr(int index);
    int CalculateRegistr(int a, int b);
    void CheckRegistr(int group1, int group2, bool flag);
    // corner: where place 0's centre lies when the picture is complete.
    bool TestFastCollector(int index, JST::iPOINT corner);
    void DisablePieces(int index);

    // The play panel's tools (BOARD_TOOLS).
    BOARD_TOOLS::HINT Hint(QAL::ST_RANDOM& random, bool pocketOpen);
    void Sort(QAL::ST_RANDOM& random, JST::iPOINT centre);
    // Whether p is one of the two pieces the hint shows.
    bool IsHinted(const BOARD_PIECE& p) const;

    // A won puzzle (PUZZLE_BOARD_Win): what it brings to the player's
    // totals and trophies, and its record (the trophy entries left 0) for
    // the day given, turns allowed or not.
    WIN_FIGURES Figures() const;
    REG Record(const std::tm& day, bool rotation) const;

    // The player's hands (PUZZLE_BOARD_Hands), at screen points; indices
    // here are 1-based drawing-order positions, 0 = none. pocket: what the
    // hands see of it. Joins a drop makes are booked as events.
    JST::fPOINT ShownAt(const BOARD_PIECE& p, const POCKET_SIGHT& pocket) const;
    // The topmost piece shown under (x, y) that the hands can reach.
    int WhoIn(int x, int y, const POCKET_SIGHT& pocket) const;
    // A left press: the piece, group or selection under it is taken up, or
    // the band starts. helpDue: a piece under it is left for the pocket's help.
    BOARD_HANDS::DID PickUp(JST::iPOINT at, bool overPocket, bool helpDue, const POCKET_SIGHT& pocket);
    // The pointer moved with the button down: what is held follows, or the band.
    void Drag(JST::iPOINT at);
    // The button let go: what is held is put down and joins, or goes into
    // the pocket; the band selects. quickHome: where place 0's centre lies
    // when the picture is complete, for quick placement (null: off).
    BOARD_HANDS::DID Drop(bool overPocket, const JST::iPOINT* quickHome, const POCKET_SIGHT& pocket,
                          QAL::ST_RANDOM& random);
    void Hover(JST::iPOINT at, bool overPocket, const POCKET_SIGHT& pocket);
    // A right press: a quarter turn about the pointer.
    BOARD_HANDS::DID Turn(JST::iPOINT at, const POCKET_SIGHT& pocket);
    void SelectionStart(JST::iPOINT at);
    // Every frame the band is out: what it covers is selected.
    void CheckTheSelection(const POCKET_SIGHT& pocket);
    void CheckCountAllocation();
    // The selection's loose pieces into the pocket layer, or out of it.
    void VK(bool into, const POCKET_SIGHT& pocket, QAL::ST_RANDOM& random);
    void VKoffNSTR(int group);

    // The board's part of a save (PUZZLE_BOARD_State).
    void Store(BOARD_STATE& s) const;
    // A resumed puzzle, freshly cut, as the save has it: each piece where
    // it was, turned and grouped, those stored off the table back onto it
    // or into the pocket of that size (null: none); pieces the save lacks
    // stay where the cut scattered them. The groups go under the loose
    // pieces and the counters come back, the joins missing recounted.
    void Restore(const BOARD_STATE& s, const JST::iPOINT* pocket);

private:
    bool DropSingle(BOARD_PIECE& p, bool overPocket, const POCKET_SIGHT& pocket, QAL::ST_RANDOM& random);
    void IntoPocket(BOARD_PIECE& p, const POCKET_SIGHT& pocket, QAL::ST_RANDOM& random);
    void RecountLoaded();
    void PutPiecesBack(const BOARD_STATE& s, const JST::iPOINT* pocket);
    void RestoreCounters(const BOARD_STATE& s);
    void ReorderGroup(int group, bool toFront);
    void MoveNextTo(BOARD_PIECE& a, const BOARD_PIECE& b);
    bool StaysInPlayArea(const BOARD_PIECE& p, float dx, float dy, bool xAxis) const;
    bool KeepOnTable(BOARD_PIECE& p, float dt, const JST::iPOINT* pocket);
};

} // namespace GAME
