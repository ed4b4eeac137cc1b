// What the play field is made of besides the pieces, and how it is drawn:
// the table, the score panel, the pocket, the effects and the magnifier.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "GAME/shared/Effects.h"
#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "GAME/puzzle/GAMETOOLS.h"
#include "GAME/puzzle/PARTICLE_BULLET.h"
#include "GAME/puzzle/PUZZLE_EXPENSE.h"
#include "GAME/puzzle/PUZZLE_PIECES_SYSTEM.h"
#include "ST/app/ST_GAME.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"

QAL::JFONT* smallFont = nullptr;

namespace GAME {

namespace {

std::unique_ptr<JSPRITE> Filled(int w, int h, uint32_t argb)
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    const unsigned long t = gfx.TextureCreate(w, h);
    if (uint32_t* texels = gfx.TextureLock(t)) {
        std::fill_n(texels, w * h, argb);
        gfx.TextureUnlock(t);
    }
    return std::make_unique<JSPRITE>(t);
}

} // namespace

void PUZZLE_PIECES_SYSTEM::MakePlayField()
{
    {
        QAL::PACK_SCOPE gui(Ctx().res.C_NAME_PACK_GUI, C_PAS_GUI);
        table = std::make_unique<JSPRITE>(Ctx().res.chFrontColor, 0);
    }
    {
        QAL::PACK_SCOPE level(Ctx().res.C_NAME_PACK_LEVEL, C_PAS_LEVEL);
        scorePanel = std::make_unique<JSPRITE>(Ctx().res.chUP_SCORE_PANEL, 0);
        scorePanel->CalculateHotSpot(QAL::JENUM::HOT_CENTER_TOP);
        scorePanel->CompressTexture();
    }
    {
        QAL::PACK_SCOPE fx(Ctx().res.C_NAME_PACK_EFFECTS, C_PAS_EFFECTS);
        bonus = std::make_unique<JSPRITE>(Ctx().res.chBONUS, 0);
        bonus->SetSize(0.5f, 0.5f);
        trail = std::make_unique<JSPRITE>(Ctx().res.chPARTIC_SNOW_CURSOR, 0);
        trail->SetColor(static_cast<int>(0x88FFFFFFu));
        trail->SetSize(0.4f, 0.4f);
        trail->SetBlendMode(QAL::JENUM::BLEND_ADD);
        smallFontOwned = std::make_unique<QAL::JFONT>("Tahtah.fnt", 0);
        smallFontOwned->SetColor(static_cast<int>(0xFFFF0000u));
        smallFont = smallFontOwned.get();
        delete partHelp;
        delete partGlue;
        delete ePartBullet;
        partHelp = ownHelp = CreatePartHelp();
        partGlue = ownGlue = CreatePartGlue();
        ePartBullet = ownBullet = CreatePartBullet();
    }
    selection = Filled(10, 10, 0x661E90FFu);
    selection->SetSizePix(0, 0);
    magnifierSprite = std::make_unique<JSPRITE>(QAL::TheGame()->gfx.GetScreen());
    magnifierSprite->SetSizePix(200, 150);
    magnifierSprite->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    magnifierSprite->SetBlendMode(QAL::JENUM::BLEND_SOLID);
    pocket = std::make_unique<PUZZLE_POCKET>();
    if (eBack1 != nullptr)
        eBack1->Stop();
    PlaySound(eBack2);
}

void PUZZLE_PIECES_SYSTEM::FreePlayField()
{
    PlaySound(eBack1);
    if (eBack2 != nullptr)
        eBack2->Stop();
    for (JST::STE* e : effects)
        delete e;
    effects.clear();
    // Only what this puzzle made: another may have replaced it since.
    if (partHelp == ownHelp) {
        delete partHelp;
        partHelp = nullptr;
    }
    if (partGlue == ownGlue) {
        delete partGlue;
        partGlue = nullptr;
    }
    if (ePartBullet == ownBullet) {
        delete ePartBullet;
        ePartBullet = nullptr;
    }
    if (smallFont == smallFontOwned.get())
        smallFont = nullptr;
    // The renderer's scene texture is not the sprite's to free.
    if (magnifierSprite)
        magnifierSprite->SetTexture(0);
}

void PUZZLE_PIECES_SYSTEM::SetColored(unsigned long color)
{
    if (table)
        table->SetColor(static_cast<int>(static_cast<uint32_t>(color)));
}

void PUZZLE_PIECES_SYSTEM::eAdd(JST::STE* effect)
{
    effects.push_back(effect);
}

void PUZZLE_PIECES_SYSTEM::UpdateEffects()
{
    for (size_t i = 0; i < effects.size();) {
        if (effects[i]->Update() == -1) {
            delete effects[i];
            effects.erase(effects.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void PUZZLE_PIECES_SYSTEM::RenderEffects()
{
    for (JST::STE* e : effects)
        e->Render();
}

void PUZZLE_PIECES_SYSTEM::eCreateGlue(int x, int y, const std::string& text)
{
    if (partGlue != nullptr)
        partGlue->ShootAt(GLUE_BURST, x, y);
    eCreateExpense(text, x, y);
    eCreateBulletPartic(x, y);
}

void PUZZLE_PIECES_SYSTEM::eCreateExpense(const std::string& text, int x, int y)
{
    eAdd(new PUZZLE_EXPENSE(expenseFont, text, x, y));
}

// The trail runs up to the score panel.
void PUZZLE_PIECES_SYSTEM::eCreateBulletPartic(int x, int y)
{
    const JST::fPOINT from{static_cast<float>(x), static_cast<float>(y)};
    const JST::fPOINT to{static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2), 1.0f};
    eAdd(new PARTICLE_BULLET(ePartBullet, trail.get(), from, to));
}

void PUZZLE_PIECES_SYSTEM::RenderTableBase()
{
    if (table)
        table->Render(0);
    if (pictureView && picture) {
        picture->SetColor(static_cast<int>(0xAAFFFFFFu));
        picture->Render(0);
    }
}

// A highlight that changes every frame.
bool PUZZLE_PIECES_SYSTEM::Pulsing(const BOARD_PIECE& p) const
{
    const int wave = board.waveIndex, flash = board.flashIndex;
    return p.glow || (board.glowGroup != -1 && p.group == board.glowGroup) ||
           (wave >= 0 && wave < static_cast<int>(board.borderRing.size()) && board.borderRing[wave] == &p) ||
           (flash >= 0 && flash < static_cast<int>(board.pieces.size()) && board.pieces[flash] == &p);
}

// Where the pulsing pieces lie among those on the table, counting a group
// as pulsing when any member does: none, all at the front, all at the back
// (split is the first drawing-order position after, or of, them), or mixed.
PUZZLE_PIECES_SYSTEM::PULSE PUZZLE_PIECES_SYSTEM::FindPulse(int& split) const
{
    std::vector<int> groups;
    bool any = false;
    for (const BOARD_PIECE* p : board.pieces) {
        if (p->inPocket != 0 || p->lift > 0.0f || !Pulsing(*p))
            continue;
        any = true;
        if (p->group != 0)
            groups.push_back(p->group);
    }
    if (!any)
        return PULSE_NONE;
    const auto pulsing = [&](const BOARD_PIECE* p) {
        return p->group != 0 ? std::find(groups.begin(), groups.end(), p->group) != groups.end() : Pulsing(*p);
    };
    int changes = 0, firstChange = 0;
    int previous = -1;  // 0 still, 1 pulsing; -1 before the first table piece
    bool startsPulsing = false;
    for (int i = 0; i < static_cast<int>(board.order.size()); ++i) {
        const BOARD_PIECE* p = board.order[i];
        if (p->inPocket != 0 || p->lift > 0.0f)
            continue;
        const int now = pulsing(p) ? 1 : 0;
        if (previous == -1) {
            startsPulsing = now == 1;
        } else if (now != previous && changes++ == 0) {
            firstChange = i;
        }
        previous = now;
    }
    if (changes > 1)
        return PULSE_SCATTERED;
    split = changes == 0 ? (startsPulsing ? static_cast<int>(board.order.size()) : 0) : firstChange;
    return startsPulsing ? PULSE_FRONT : PULSE_BACK;
}

void PUZZLE_PIECES_SYSTEM::AddPieceLook(QAL::LOOK_HASH& h, const BOARD_PIECE& p) const
{
    h.Add(&p);
    h.Add(p.GetPos());
    h.Add(p.angle);
    h.Add(p.alpha);
    h.Add(p.selected);
    h.Add(p.hover);
    h.Add(p.locked);
}

// A fingerprint of what the table layer shows: the table (withBase) and
// the pieces of the drawing-order positions from..to-1.
uint64_t PUZZLE_PIECES_SYSTEM::TableLook(int from, int to, bool withBase) const
{
    QAL::LOOK_HASH h;
    h.Add(QAL::TheGame()->gfx.GetBackWidth());
    h.Add(QAL::TheGame()->gfx.GetBackHeight());
    h.Add(from);
    h.Add(to);
    h.Add(withBase);
    for (const JSPRITE* s : {table.get(), picture.get()}) {
        if (s == nullptr || !withBase)
            continue;
        h.Add(s->pos);
        h.Add(s->scale);
        h.Add(s->quad.color);
        h.Add(s->quad.v[2].x);
        h.Add(s->quad.v[2].y);
    }
    h.Add(pictureView);
    for (int i = from; i < to && i < static_cast<int>(board.order.size()); ++i) {
        const BOARD_PIECE* p = board.order[i];
        if (p->inPocket != 0 || p->lift > 0.0f)
            h.Add(p);  // its place in the order still counts
        else
            AddPieceLook(h, *p);
    }
    return h.value;
}

void PUZZLE_PIECES_SYSTEM::RenderPocket()
{
    if (!pocket)
        return;
    pocket->Render();
    QAL::TheGame()->gfx.SetAnisotropic(true);
    const POCKET_SIGHT sight = PocketSight();
    for (auto it = board.order.rbegin(); it != board.order.rend(); ++it) {
        BOARD_PIECE* p = *it;
        if (p->inPocket == 0)
            continue;
        PUZZLE_PIECES* d = Drawn(*p);
        if (d == nullptr)
            continue;
        const JST::fPOINT at = board.ShownAt(*p, sight);
        d->RenderShadow(at.x, at.y);
        d->Render(at.x, at.y);
    }
}

bool PUZZLE_PIECES_SYSTEM::PocketAnimated() const
{
    return pocket && pocket->slide != 0;
}

uint64_t PUZZLE_PIECES_SYSTEM::PocketLook() const
{
    QAL::LOOK_HASH h;
    h.Add(QAL::TheGame()->gfx.GetBackWidth());
    h.Add(QAL::TheGame()->gfx.GetBackHeight());
    h.Add(pocket->offsetX);
    h.Add(pocket->offsetY);
    h.Add(shadowSplain);
    for (const BOARD_PIECE* p : board.order)
        if (p->inPocket != 0) {
            AddPieceLook(h, *p);
            h.Add(p->glow);
        }
    return h.value + 1;  // never 0
}

void PUZZLE_PIECES_SYSTEM::RenderPlay()
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    // Most frames nothing on the table changes: it is drawn once into a
    // layer and the layer is shown until it does. The same for the pocket.
    const int n = static_cast<int>(board.order.size());
    int split = 0;
    const PULSE pulse = layersOff ? PULSE_SCATTERED : FindPulse(split);
    if (pulse == PULSE_FRONT) {
        // Pulsing pieces on top (a hint, a fresh join): the rest from the layer.
        tableCache.Show(gfx, false, TableLook(split, n, true), [&] {
            RenderTableBase();
            RenderPieces(split, n);
        });
        RenderPieces(0, split);
    } else if (pulse == PULSE_BACK) {
        // Pulsing pieces at the bottom (the frame's wave): the rest over them from the layer.
        RenderTableBase();
        RenderPieces(split, n);
        tableCache.Show(gfx, false, TableLook(0, split, false), [&] { RenderPieces(0, split); });
    } else {
        // Nothing pulses, or pulsing pieces lie in the middle: all or nothing.
        const bool scattered = pulse == PULSE_SCATTERED;
        tableCache.Show(gfx, scattered, scattered ? 0 : TableLook(0, n, true), [&] {
            RenderTableBase();
            RenderPieces(0, n);
        });
    }
    if (partHelp != nullptr)
        partHelp->Render(0);
    if (scorePanel) {
        scorePanel->Render(static_cast<float>(QAL::TheGame()->GetScreenWidth() / 2), 0.0f);
        scoreView.Render(QAL::TheGame()->GetScreenWidth() / 2, scorePanel->size.y / 3 + 5);
    }
    RenderLitleFrame();
    if (pocket) {
        const bool glowing = std::any_of(board.pieces.begin(), board.pieces.end(),
                                         [](const BOARD_PIECE* p) { return p->inPocket != 0 && p->glow; });
        // The pocket hangs from the top-left corner: only that corner is shown.
        float right = static_cast<float>(pocket->pocketWidth + 40),
              bottom = static_cast<float>(pocket->pocketHeight + 40);
        const POCKET_SIGHT sight = PocketSight();
        for (const auto& d : drawn) {
            const BOARD_PIECE* p = &d->Shown();
            if (p->inPocket == 0 || !d->sprite)
                continue;
            const JST::fPOINT at = board.ShownAt(*p, sight);
            const float reach = static_cast<float>(std::max(d->sprite->texSize.x, d->sprite->texSize.y)) + 12.0f;
            right = std::max(right, at.x + reach);
            bottom = std::max(bottom, at.y + reach);
        }
        pocketCache.Show(gfx, PocketAnimated() || glowing || layersOff, PocketLook(), [this] { RenderPocket(); },
                         static_cast<int>(right) + 1, static_cast<int>(bottom) + 1);
    }
    Odnoklasniki();
    if (pocket)
        pocket->RenderButton();
    if (board.hands.selecting)
        DrawSelectionBand();
    gfx.SetAnisotropic(false);
    if (partGlue != nullptr)
        partGlue->Render(0);
    if (ePartBullet != nullptr)
        ePartBullet->Render(0);
    RenderEffects();
}

// Above the pocket (drawn with its pieces): whatever the player lifts.
void PUZZLE_PIECES_SYSTEM::Odnoklasniki()
{
    QAL::TheGame()->gfx.SetAnisotropic(true);
    DrawTablePieces(true);
}

// The whole picture on a white mount at the floating frame's corner, then
// the frame's buttons.
void PUZZLE_PIECES_SYSTEM::MakeLitlePicture(JST::iPOINT size)
{
    litlePicture.reset();
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    const unsigned long source = picture->GetTexture();
    const JST::iPOINT from = gfx.GetTextureWH(source);
    if (size.x <= 0 || size.y <= 0 || from.x <= 0 || from.y <= 0)
        return;
    const uint32_t* texels = gfx.TextureLock(source);
    if (texels == nullptr)
        return;
    const unsigned long copy = gfx.TextureCreate(size.x, size.y);
    if (copy != 0) {
        litlePicture = std::make_unique<JSPRITE>(copy);
        if (uint32_t* to = gfx.TextureLock(copy)) {
            GAMETOOLS::Shrink(texels, from, to, size);
            gfx.TextureUnlock(copy);
        }
    }
    gfx.TextureUnlock(source);
}

void PUZZLE_PIECES_SYSTEM::RenderLitleFrame()
{
    if (!litleFrameShown || !litleFrame || !picture || picture->GetTexture() == 0)
        return;
    const float s = litleFrame->frameScale;
    const JST::fPOINT at = litleFrame->pos;
    QAL::TheGame()->gfx.SetAnisotropic(true);
    if (whiteSplain != nullptr) {
        const int extra = Ctx().cfg.C_WHITE_SPLAIN_EXTRA;
        whiteSplain->SetSizePix(picture->size.x + extra, picture->size.y + extra);
        whiteSplain->SetHotSpot(extra / 2, extra / 2);
        whiteSplain->scale = {s, s};
        whiteSplain->SetColor(static_cast<int>(0xFFFFFFFFu));
        whiteSplain->Render(at.x, at.y);
    }
    // Its own small copy, made once per size: drawing the whole picture
    // scaled down, filtered, every frame costs a software renderer dearly.
    // Made at the device's pixels, so that a letterboxed screen shows it as
    // sharp as its own size does.
    const float k = QAL::TheGame()->gfx.adapt.scaleX > 0.0f ? QAL::TheGame()->gfx.adapt.scaleX : 1.0f;
    const JST::iPOINT shown{litleFrame->shownWidth, litleFrame->shownHeight};
    const JST::iPOINT want{static_cast<int>(std::lround(static_cast<float>(shown.x) * k)),
                           static_cast<int>(std::lround(static_cast<float>(shown.y) * k))};
    if (!litlePicture || litlePicture->size.x != want.x || litlePicture->size.y != want.y)
        MakeLitlePicture(want);
    if (litlePicture && want.x > 0 && want.y > 0) {
        // Texel for pixel: no filtering needed.
        QAL::TheGame()->gfx.SetAnisotropic(false);
        litlePicture->SetHotSpot(0, 0);
        litlePicture->scale = {static_cast<float>(shown.x) / static_cast<float>(want.x),
                               static_cast<float>(shown.y) / static_cast<float>(want.y)};
        litlePicture->Render(at.x, at.y);
    }
    litleFrame->Render(0);
    QAL::TheGame()->gfx.SetAnisotropic(true);
}

void PUZZLE_PIECES_SYSTEM::DrawSelectionBand()
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    const BOARD_HANDS& h = board.hands;
    selection->pos = {static_cast<float>(std::min(h.bandX0, h.bandX1)),
                      static_cast<float>(std::min(h.bandY0, h.bandY1))};
    selection->SetHotSpot(0, 0);
    selection->SetSizePix(std::abs(h.bandX1 - h.bandX0), std::abs(h.bandY1 - h.bandY0));
    selection->Render(0);
    const float x0 = static_cast<float>(h.bandX0), y0 = static_cast<float>(h.bandY0);
    const float x1 = static_cast<float>(h.bandX1), y1 = static_cast<float>(h.bandY1);
    constexpr unsigned long kEdge = 0xFF1E90FFu;
    gfx.RenderLine(x0, y0, x1, y0, kEdge);
    gfx.RenderLine(x1, y0, x1, y1, kEdge);
    gfx.RenderLine(x1, y1, x0, y1, kEdge);
    gfx.RenderLine(x0, y1, x0, y0, kEdge);
}

void PUZZLE_PIECES_SYSTEM::PostRender()
{
    if (magnifier)
        DrawMagnifier();
}

// A 140 x 105 patch of the finished scene around the pointer, shown at
// 200 x 150 in a frame.
void PUZZLE_PIECES_SYSTEM::DrawMagnifier()
{
    QAL::QALGFX& gfx = QAL::TheGame()->gfx;
    const int sw = QAL::TheGame()->GetScreenWidth(), sh = QAL::TheGame()->GetScreenHeight();
    const int x = std::clamp(QAL::TheGame()->input.GetMouseX(), 0, sw);
    const int y = std::clamp(QAL::TheGame()->input.GetMouseY(), 0, sh);
    const JST::iPOINT back = gfx.GetTextureWH(gfx.GetScreen());
    if (back.x <= 0 || back.y <= 0 || sw <= 0 || sh <= 0)
        return;
    // The scene texture holds the device's pixels: on a letterboxed screen
    // the patch lies where the logical view puts it, not at x, y.
    float from[2], to[2];
    gfx.ProjectToBackBuffer(static_cast<float>(x - 70), static_cast<float>(y - 52), from);
    gfx.ProjectToBackBuffer(static_cast<float>(x + 70), static_cast<float>(y + 53), to);
    const float kx = 1.0f / static_cast<float>(back.x);
    const float ky = 1.0f / static_cast<float>(back.y);
    magnifierSprite->SetTexture(gfx.GetScreen());
    magnifierSprite->SetTexelCoord(from[0] * kx, from[1] * ky, to[0] * kx, to[1] * ky);
    gfx.SetAnisotropic(true);
    magnifierSprite->Render(static_cast<float>(x), static_cast<float>(y));
    const auto cx = [sw](int v) { return static_cast<float>(v < 0 ? 1 : (v > sw ? sw - 1 : v)); };
    const auto cy = [sh](int v) { return static_cast<float>(v < 0 ? 1 : (v > sh ? sh - 1 : v)); };
    constexpr unsigned long kFrame = 0xFF1A4780u;
    const float l = cx(x - 100), r = cx(x + 100), t = cy(y - 75), b = cy(y + 75);
    gfx.RenderLine(l, t, r, t, kFrame);
    gfx.RenderLine(r, t, r, b, kFrame);
    gfx.RenderLine(r, b, l, b, kFrame);
    gfx.RenderLine(l, b, l, t, kFrame);
}

} // namespace GAME
