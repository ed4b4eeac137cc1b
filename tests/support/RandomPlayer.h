#pragma once
// A player who does anything at all: random clicks, drags, right clicks,
// double clicks, keys and pauses through the game's real frame, with a
// bias towards the buttons of whatever is on screen so that every screen
// and window is reached. Everything follows from the seed, so a failure
// is replayed by running the same seed again.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <utility>

#include "GameHarness.h"
#include "Keys.h"
#include "PieceHands.h"
#include "GAME/players/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/puzzle/BOARD_PIECE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/players/PROFILE.h"
#include "GAME/screens/PLAY_PANEL.h"
#include "GAME/screens/PUZZLE_BOOK.h"
#include "GAME/screens/PUZZLE.h"
#include "ST/widgets/BUTTONACT.h"

class RandomPlayer {
public:
    // What the soak reached: screens and windows seen open, quits answered.
    struct SEEN {
        int book = 0, setup = 0, play = 0;
        int options = 0, settings = 0, boards = 0, trophies = 0, saves = 0, questions = 0, players = 0, help = 0;
        int quits = 0, joins = 0;
    };

    RandomPlayer(GameHarness& harness, uint32_t seed) : h(harness), random(seed) {}

    int events = 0;
    SEEN seen;

    void Event()
    {
        ++events;
        const int kind = Pick(100);
        if (kind < 25)
            h.Click(X(), Y(), kind < 20 ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT);
        else if (kind < 45)
            ClickAButton();
        else if (kind < 57)
            h.Drag(X(), Y(), X(), Y(), 20 + Pick(60));
        else if (kind < 62)
            h.DoubleClick(X(), Y());
        else if (kind < 70)
            Key();
        else if (kind < 77)
            h.Key(kind < 74 ? VK_RETURN : VK_ESCAPE);  // answers a question, leaves a window
        else if (kind < 87)
            h.Frames(1 + Pick(40));
        else
            h.MoveTo(X(), Y());
        Look();
    }

    // How many windows are open over the screen.
    static int OpenWindows()
    {
        const GAME::PUZZLE& p = *puzzle;
        return (p.OptionsWindow() != nullptr) + (p.SettingsWindow() != nullptr) + (p.LeaderBoard() != nullptr) +
               (p.ScoreBoard() != nullptr) + (p.TrophyPanel() != nullptr) + (p.SaveQuestion() != nullptr) +
               (p.QuitQuestion() != nullptr) + (p.DeleteQuestion() != nullptr) +
               (p.PlayersWindow() != nullptr) +
               (p.HelpScreen() != nullptr);
    }

    // Closes whatever is open as a player would: a board with Enter,
    // anything else with Escape. False when something stays open.
    bool CloseEverything()
    {
        GAME::PUZZLE& p = *puzzle;
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (OpenWindows() == 0)
                return true;
            const GAME::PAZZLE_PROFILE_MANAGER* players = p.PlayersWindow();
            // The player list is left by its Cancel button or by Escape.
            if (players != nullptr && players->listMode && attempt % 2 == 0)
                h.Click(static_cast<int>(players->cancelButton->pos.x), static_cast<int>(players->cancelButton->pos.y));
            else if (p.HelpScreen() != nullptr && attempt % 2 == 0)
                h.Key(VK_RETURN);  // the help pages close with Enter or their button
            else if ((p.LeaderBoard() != nullptr || p.ScoreBoard() != nullptr || p.TrophyPanel() != nullptr) &&
                     attempt % 2 == 0)
                h.Key(VK_RETURN);  // the boards close with OK or Enter
            else if (attempt % 3 == 2)
                h.Click(h.Width() / 2, h.Height() / 2);
            else
                h.Key(VK_ESCAPE);
            h.Frames(3);
            Look();
        }
        return OpenWindows() == 0;
    }

    // The names of the open windows, for a failure's message.
    static std::string Open()
    {
        const GAME::PUZZLE& p = *puzzle;
        std::string names;
        const std::pair<bool, const char*> windows[] = {
            {p.OptionsWindow() != nullptr, "options"}, {p.SettingsWindow() != nullptr, "settings"},
            {p.LeaderBoard() != nullptr, "leaders"}, {p.ScoreBoard() != nullptr, "scores"},
            {p.TrophyPanel() != nullptr, "trophies"}, {p.SaveQuestion() != nullptr, "save question"},
            {p.QuitQuestion() != nullptr, "quit question"}, {p.DeleteQuestion() != nullptr, "delete question"},
            {p.PlayersWindow() != nullptr, "players"}, {p.HelpScreen() != nullptr, "help"}};
        for (const auto& [open, name] : windows)
            if (open)
                names += std::string(names.empty() ? "" : ", ") + name;
        return names;
    }

    std::string Summary() const
    {
        char text[256];
        std::snprintf(text, sizeof text,
                      "book %d setup %d play %d | options %d settings %d boards %d trophies %d saves %d "
                      "questions %d players %d help %d | quits %d joins %d",
                      seen.book, seen.setup, seen.play, seen.options, seen.settings, seen.boards, seen.trophies,
                      seen.saves, seen.questions, seen.players, seen.help, seen.quits, seen.joins);
        return text;
    }

private:
    GameHarness& h;
    std::mt19937 random;

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    int X() { return Pick(h.Width()); }
    int Y() { return Pick(h.Height()); }

    void Key()
    {
        static const int keys[] = {13, 27, 8, 37, 38, 39, 40, 46, 32, 16, 17};
        if (Pick(3) == 0) {
            const char letter = static_cast<char>('A' + Pick(26));
            h.Key(letter, std::string(1, static_cast<char>(letter + 32)));
        } else {
            h.Key(keys[Pick(static_cast<int>(sizeof keys / sizeof keys[0]))]);
        }
    }

    // One of the main screen's buttons, or a random point near the middle,
    // where the windows keep theirs.
    void ClickAButton()
    {
        GAME::PUZZLE& p = *puzzle;
        // A player leaves the player list by its Cancel button too.
        const GAME::PAZZLE_PROFILE_MANAGER* players = p.PlayersWindow();
        if (players != nullptr && players->listMode && Pick(2) == 0) {
            h.Click(static_cast<int>(players->cancelButton->pos.x), static_cast<int>(players->cancelButton->pos.y));
            return;
        }
        if (p.mode == GAME::PUZZLE::MODE_PLAY && Pick(5) == 0) {
            JoinTwo();
            return;
        }
        if (p.mode == GAME::PUZZLE::MODE_PLAY && p.playPanel != nullptr && Pick(2) == 0) {
            const BUTTONACT* tool = p.playPanel->Button(1 + Pick(8));
            if (tool != nullptr) {
                h.Click(static_cast<int>(tool->pos.x), static_cast<int>(tool->pos.y));
                return;
            }
        }
        // The book's tabs: the group pages, the own pictures and the saves.
        if (p.mode == GAME::PUZZLE::MODE_BOOK && p.book != nullptr && Pick(4) == 0) {
            const int which = Pick(6);
            const BUTTONACT* tab = which < 5 ? p.book->groupTabs[which].get() : p.book->savesTab.get();
            if (tab != nullptr) {
                h.Click(static_cast<int>(tab->pos.x), static_cast<int>(tab->pos.y));
                return;
            }
        }
        BUTTONACT* buttons[] = {p.optionsButton.get(), p.scoresButton.get(), p.playButton.get(),
                                p.changeButton.get(), p.trophiesButton.get(), p.topButton.get(),
                                p.exitButton.get()};
        BUTTONACT* b = buttons[Pick(7)];
        if (b != nullptr && Pick(3) > 0)
            h.Click(static_cast<int>(b->pos.x), static_cast<int>(b->pos.y));
        else
            h.Click(h.Width() / 4 + Pick(h.Width() / 2), h.Height() / 4 + Pick(h.Height() / 2));
    }

    // Now and then the player knows where a piece goes: two neighbours are
    // turned upright and put side by side, so that joins are made and the
    // puzzle is worth saving. Gives up quietly where a piece cannot be gripped.
    void JoinTwo()
    {
        GAME::PUZZLE& p = *puzzle;
        if (p.mode != GAME::PUZZLE::MODE_PLAY || p.engine == nullptr || OpenWindows() != 0 ||
            p.engine->Stage() != GAME::PUZZLE_PIECES_SYSTEM::STAGE_PLAY || p.engine->board.pieces.empty())
            return;
        GAME::PUZZLE_PIECES_SYSTEM& e = *p.engine;
        GAME::BOARD_PIECE* left = e.board.pieces[static_cast<size_t>(Pick(static_cast<int>(e.board.pieces.size())))];
        GAME::BOARD_PIECE* right = nullptr;
        for (GAME::BOARD_PIECE* piece : e.board.pieces)
            if (piece->row == left->row && piece->column == left->column + 1)
                right = piece;
        if (right == nullptr || !Upright(e, *left) || !Upright(e, *right) ||
            !Carry(e, *left, h.Width() / 2, h.Height() / 2))
            return;
        const int before = e.board.joinsMade;
        Carry(e, *right, left->GetPosX() + left->cellW + 3, left->GetPosY() - 4);
        if (p.engine.get() != &e || e.board.joinsMade == before)
            return;
        ++seen.joins;
        // Sometimes the player then leaves and keeps the puzzle for later.
        if (Pick(3) == 0) {
            h.Key(VK_ESCAPE);
            h.Key(VK_RETURN);
            h.Key(VK_RETURN);
        }
    }

    // The hands' own checks would fail a test; here a piece out of reach is skipped.
    bool Grip(GAME::PUZZLE_PIECES_SYSTEM& e, const GAME::BOARD_PIECE& piece, int& x, int& y)
    {
        JST::iPOINT at{};
        if (!PieceHands(h, e).Grip(piece, at))
            return false;
        x = at.x;
        y = at.y;
        return true;
    }

    bool Upright(GAME::PUZZLE_PIECES_SYSTEM& e, const GAME::BOARD_PIECE& piece)
    {
        for (int tries = 0; piece.rotation != 0 && tries < 4; ++tries) {
            int x = 0, y = 0;
            if (!Grip(e, piece, x, y))
                return false;
            h.Click(x, y, SDL_BUTTON_RIGHT);
            h.Wait(0.3f);
        }
        return piece.rotation == 0;
    }

    // Press on the piece, move it in steps so its centre lands on (x, y), let go.
    bool Carry(GAME::PUZZLE_PIECES_SYSTEM& e, const GAME::BOARD_PIECE& piece, int x, int y)
    {
        int mx = 0, my = 0;
        if (!Grip(e, piece, mx, my))
            return false;
        const int toX = mx + x - piece.GetPosX(), toY = my + y - piece.GetPosY();
        h.MoveTo(mx, my);
        h.Press();
        while (mx != toX || my != toY) {
            mx += std::clamp(toX - mx, -25, 25);
            my += std::clamp(toY - my, -25, 25);
            h.MoveTo(mx, my);
        }
        h.Release();
        h.Wait(0.6f);
        return true;
    }

    void Look()
    {
        GAME::PUZZLE& p = *puzzle;
        seen.book += p.mode == GAME::PUZZLE::MODE_BOOK;
        seen.setup += p.mode == GAME::PUZZLE::MODE_SETUP;
        seen.play += p.mode == GAME::PUZZLE::MODE_PLAY;
        seen.options += p.OptionsWindow() != nullptr;
        seen.settings += p.SettingsWindow() != nullptr;
        seen.boards += p.LeaderBoard() != nullptr || p.ScoreBoard() != nullptr;
        seen.trophies += p.TrophyPanel() != nullptr;
        seen.saves += p.mode == GAME::PUZZLE::MODE_BOOK && p.page == GAME::PUZZLE::PAGE_SAVES;
        seen.questions += p.SaveQuestion() != nullptr || p.QuitQuestion() != nullptr || p.DeleteQuestion() != nullptr;
        seen.players += p.PlayersWindow() != nullptr;
        seen.help += p.HelpScreen() != nullptr;
        // A confirmed quit ends the loop; the player starts it again.
        if (!h.game.isRunning) {
            ++seen.quits;
            h.game.isRunning = 1;
        }
    }
};
