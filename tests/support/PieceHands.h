#pragma once
// A player's hands on a puzzle in play, through the harness's scripted
// mouse: grip a piece where it is topmost, turn it upright with the right
// button, drag it so its centre lands on a point, and put it beside a
// neighbour so that the two join.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "GAME/puzzle/BOARD_PIECE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"

class PieceHands {
public:
    PieceHands(GameHarness& harness, GAME::PUZZLE_PIECES_SYSTEM& puzzle) : h(harness), puzzle(puzzle) {}

    GAME::BOARD_PIECE& At(int place) { return *puzzle.board.pieces[place]; }

    // A point where this piece is the topmost under the pointer.
    bool Grip(const GAME::BOARD_PIECE& piece, JST::iPOINT& at)
    {
        const int cx = piece.GetPosX(), cy = piece.GetPosY();
        const GAME::POCKET_SIGHT pocket = puzzle.PocketSight();
        for (int r = 0; r < piece.cellW / 2; r += 3)
            for (int dy = -r; dy <= r; dy += 3)
                for (int dx = -r; dx <= r; dx += 3)
                    if (puzzle.board.WhoIn(cx + dx, cy + dy, pocket) == puzzle.board.IndexOf(&piece) + 1) {
                        at = {cx + dx, cy + dy};
                        return true;
                    }
        return false;
    }

    void TurnUpright(GAME::BOARD_PIECE& piece)
    {
        for (int tries = 0; piece.rotation != 0 && tries < 4; ++tries) {
            JST::iPOINT at{};
            ASSERT_TRUE(Grip(piece, at));
            h.MoveTo(at.x, at.y);
            h.Press(SDL_BUTTON_RIGHT);
            h.Release(SDL_BUTTON_RIGHT);
            h.Wait(0.3f);
        }
        EXPECT_EQ(piece.rotation, 0);
    }

    // Press on the piece, move in steps to put its centre at (x, y), let go.
    void Drag(GAME::BOARD_PIECE& piece, int x, int y)
    {
        JST::iPOINT at{};
        ASSERT_TRUE(Grip(piece, at)) << piece.row << "," << piece.column;
        h.MoveTo(at.x, at.y);
        h.Press();
        ASSERT_EQ(puzzle.board.hands.held, puzzle.board.IndexOf(&piece) + 1) << "picked up";
        EXPECT_EQ(puzzle.board.hands.held, 1) << "brought to the front";
        const int toX = at.x + x - piece.GetPosX(), toY = at.y + y - piece.GetPosY();
        int mx = at.x, my = at.y;
        while (mx != toX || my != toY) {
            mx += std::clamp(toX - mx, -25, 25);
            my += std::clamp(toY - my, -25, 25);
            h.MoveTo(mx, my);
        }
        EXPECT_NEAR(piece.GetPosX(), x, 1);
        EXPECT_NEAR(piece.GetPosY(), y, 1);
        h.Release();
        EXPECT_EQ(puzzle.board.hands.held, 0);
        h.Wait(0.6f);  // lands
    }

    // Next to a placed neighbour (dx, dy cells away from it), a few pixels off.
    void PlaceBeside(int place, int neighbour, int dx, int dy)
    {
        GAME::BOARD_PIECE& n = At(neighbour);
        TurnUpright(At(place));
        const int joinsBefore = puzzle.board.joinsMade;
        Drag(At(place), n.GetPosX() + dx * n.cellW + 3, n.GetPosY() + dy * n.cellH - 4);
        EXPECT_GT(puzzle.board.joinsMade, joinsBefore) << "place " << place << " joined";
        EXPECT_EQ(At(place).group, At(neighbour).group);
    }

    // Every piece put beside its left neighbour (the first of a row beneath
    // the row above), building on piece 0 where it lies; pieces already in
    // its group are left where they are.
    void AssembleAll()
    {
        const int cols = puzzle.board.columns, rows = puzzle.board.rows;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) {
                const GAME::BOARD_PIECE& piece = At(r * cols + c);
                if ((r == 0 && c == 0) || (piece.group != 0 && piece.group == At(0).group))
                    continue;
                if (c > 0)
                    PlaceBeside(r * cols + c, r * cols + c - 1, 1, 0);
                else
                    PlaceBeside(r * cols, (r - 1) * cols, 0, 1);
            }
    }

private:
    GameHarness& h;
    GAME::PUZZLE_PIECES_SYSTEM& puzzle;
};
