#include "GAME/screens/FRAME_CHOISE_GROUP.h"

#include <algorithm>

#include "GAME/shared/SharedArt.h"
#include "GAME/shared/Sounds.h"
#include "GAME/context/CONTEXT.h"
#include "ST/app/ST_GAME.h"
#include "ST/core/ST_APP.h"
#include "ST/core/Trace.h"
#include "ST/files/GetXML.h"
#include "ST/files/PACK_SCOPE.h"
#include "ST/files/PackPasswords.h"
#include "ST/gfx/QALGFX.h"

FRAME_CHOISE_GROUP::FRAME_CHOISE_GROUP(const pugi::xml_node& group)
{
    {
        const QAL::PACK_SCOPE menu(GAME::Ctx().res.C_NAME_PACK_MENU, C_PAS_MENY);
        nextButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chGUI_BUTTON_SAVE_RIGHT);
        prevButton = std::make_unique<JBUTTONMAP4>(GAME::Ctx().res.chGUI_BUTTON_SAVE_LEFT);
    }
    const QAL::PACK_SCOPE thumbnails(GAME::Ctx().res.C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
    for (const pugi::xml_node& picture : group.children()) {
        if (picture.type() != pugi::node_element)
            continue;
        auto frame = std::make_unique<FRAME>(picture.attribute("adrSm").value(), picture.attribute("amount").as_int(),
                                             picture.attribute("rot").as_bool());
        frame->picturePath = picture.attribute("adrFm").value();
        frames.push_back(std::move(frame));
    }
    // The second picture is the one selected at first; a group of one has
    // no second, so its only picture is.
    if (frames.size() == 1)
        selected = 0;
    CheckButtons();
    const int count = static_cast<int>(frames.size());
    pageCount = count / PAGE_SIZE + (count % PAGE_SIZE != 0 ? 1 : 0);
}

std::vector<std::unique_ptr<FRAME_CHOISE_GROUP>> FRAME_CHOISE_GROUP::ReadList(const char* path)
{
    std::vector<std::unique_ptr<FRAME_CHOISE_GROUP>> groups;
    pugi::xml_document doc;
    if (!QAL::LoadXmlFile(doc, path)) {
        QAL::Trace(std::string("Picture list ") + path + " missing or damaged: no pictures");
        return groups;
    }
    const JST::iPOINT middle = QAL::TheGame()->middle;
    for (const pugi::xml_node& group : doc.first_child().children()) {
        if (group.type() != pugi::node_element)
            continue;
        groups.push_back(std::make_unique<FRAME_CHOISE_GROUP>(group));
        groups.back()->SetPos(middle.x, middle.y);
    }
    return groups;
}

void FRAME_CHOISE_GROUP::Add(std::unique_ptr<FRAME> frame)
{
    frames.push_back(std::move(frame));
    const int count = static_cast<int>(frames.size());
    pageCount = (count + PAGE_SIZE - 1) / PAGE_SIZE;
    if (count == 2)
        selected = 1;  // as a list group: the second picture at first
    else if (count == 1)
        selected = 0;
    CheckButtons();
}

void FRAME_CHOISE_GROUP::SetPos(int x, int y)
{
    Reset(2 * x, 2 * y);
}

void FRAME_CHOISE_GROUP::Reset(int width, int height)
{
    const auto part = [](int side, float fraction) {
        return static_cast<int>(static_cast<float>(side) * fraction);
    };
    Reset(part(width, GAME::Ctx().cfg.BOOKOPTSIZEULX) + GAME::Ctx().cfg.offsetfrompage,
          part(height, GAME::Ctx().cfg.BOOKOPTSIZEULY) + 40,
          part(width, GAME::Ctx().cfg.BOOKOPTSIZEDRX) - GAME::Ctx().cfg.offsetfrompage,
          part(height, GAME::Ctx().cfg.BOOKOPTSIZEDRY) - 40);
}

void FRAME_CHOISE_GROUP::Reset(int left, int top, int right, int bottom)
{
    for (size_t i = 0; i < frames.size(); ++i)
        Place(*frames[i], static_cast<int>(i % PAGE_SIZE) + 1, left, top, right, bottom);
    const float r = static_cast<float>(right);
    const float b = static_cast<float>(bottom);
    nextButton->SetPos(static_cast<int>(r * 0.78f), static_cast<int>(b * 0.98f));
    prevButton->SetPos(static_cast<int>(r * 0.38f), static_cast<int>(b * 0.98f));
    pageLabelX = static_cast<int>(r * 0.565f);
    pageLabelY = bottom - 32;
}

// Slots 1 to 4 are the upper row, 5 to 8 the lower; odd slots lean right
// and even ones left, so the photos do not stand in a rigid grid.
void FRAME_CHOISE_GROUP::Place(FRAME& frame, int slot, int left, int top, int right, int bottom)
{
    const int g = (right - left) / 4;
    const int m = (bottom - top) / 2;
    const int q = (bottom - top) / 4;
    const float jitter = (slot % 2 == 1 ? 0.1f : -0.1f) * static_cast<float>(g);
    const bool upper = slot <= 4;
    const int column = upper ? slot : slot - 4;
    const float fm = static_cast<float>(m);
    const float x = static_cast<float>(left + g * column - g / 2) + jitter;
    const float y = upper ? static_cast<float>(top + m - q) + 0.1f * fm
                          : static_cast<float>(top + 2 * m - q) - 0.1f * fm;
    frame.pos = {x, y + static_cast<float>(GAME::Ctx().cfg.C_COUNTPIXELFORFRAMESOFFSET)};

    const int w = std::max(frame.size.x, 1);
    const int h = std::max(frame.size.y, 1);
    const int longest = static_cast<int>(static_cast<float>(g) * GAME::Ctx().cfg.SIZEOFFRAMESINBOOKPSNT);
    if (w >= h)
        frame.SetSizePix(longest, longest * h / w);
    else
        frame.SetSizePix(longest * w / h, longest);
    frame.CalculateHotSpot(QAL::JENUM::HOT_CENTER);
    frame.width = static_cast<int>(static_cast<float>(frame.width) * GAME::Ctx().cfg.C_FRAMES_EXTRA_BOUNDBOX);
    frame.height = static_cast<int>(static_cast<float>(frame.height) * GAME::Ctx().cfg.C_FRAMES_EXTRA_BOUNDBOX);
}

int FRAME_CHOISE_GROUP::PageEnd() const
{
    return std::min(static_cast<int>(frames.size()), (pageIndex + 1) * PAGE_SIZE);
}

FRAME* FRAME_CHOISE_GROUP::SelectedFrame() const
{
    if (selected < 0 || selected >= static_cast<int>(frames.size()))
        return nullptr;
    return frames[static_cast<size_t>(selected)].get();
}

void FRAME_CHOISE_GROUP::Select(int index)
{
    selected = index;
    GAME::PlaySound(ePuzzleSelection);
}

// The new page's first picture becomes the selected one.
void FRAME_CHOISE_GROUP::ShowPage(int page)
{
    pageIndex = page;
    selected = pageIndex * PAGE_SIZE;
    CheckButtons();
}

int FRAME_CHOISE_GROUP::Update()
{
    if (frames.empty())
        return -1;
    for (int i = pageIndex * PAGE_SIZE; i < PageEnd(); ++i) {
        current = frames[static_cast<size_t>(i)].get();
        const int r = current->Update(0, 0.0f);
        if (r == 3) {
            Select(i);
            return START;
        }
        if (r == 1 || r == 2) {
            Select(i);
            return i;
        }
    }
    // A deactivated button still reports clicks; only an active one pages.
    if (nextButton->Update(0, 0.0f) == 1 && nextButton->active)
        ShowPage(pageIndex + 1);
    if (prevButton->Update(0, 0.0f) == 1 && prevButton->active)
        ShowPage(pageIndex - 1);
    return 0;
}

void FRAME_CHOISE_GROUP::CheckButtons()
{
    ActivatePaging(*prevButton, *nextButton, static_cast<int>(frames.size()), pageIndex);
}

void FRAME_CHOISE_GROUP::ActivatePaging(JBUTTONMAP4& prev, JBUTTONMAP4& next, int count, int pageIndex)
{
    if (count < PAGE_SIZE) {
        prev.Activate(false);
        next.Activate(false);
        return;
    }
    prev.Activate(pageIndex > 0);
    next.Activate(pageIndex < (count - 1) / PAGE_SIZE);
}

void FRAME_CHOISE_GROUP::Render()
{
    if (frames.empty())
        return;
    QAL::QALGFX* gfx = QAL::TheGame()->GetGfx();
    gfx->SetAnisotropic(true);
    for (int i = pageIndex * PAGE_SIZE; i < PageEnd(); ++i)
        RenderFrame(*frames[static_cast<size_t>(i)], i == selected);
    nextButton->Render(0);
    prevButton->Render(0);
    if (pageCount > 1 && big != nullptr)
        big->Render(pageLabelX, pageLabelY, "%i/%i", pageIndex + 1, pageCount);
    gfx->SetAnisotropic(false);
    for (JSPRITE* shared : {shadowSplain, whiteSplain})
        if (shared != nullptr)
            shared->angle = 0.0f;
}

// A photo on its white mount, with a soft shadow when it is the chosen one.
void FRAME_CHOISE_GROUP::RenderFrame(FRAME& frame, bool isSelected)
{
    const int w = static_cast<int>(frame.quad.v[2].x) + GAME::Ctx().cfg.COUNTPIXELFORFRAMEONBOOK;
    const int h = static_cast<int>(frame.quad.v[2].y) + GAME::Ctx().cfg.COUNTPIXELFORFRAMEONBOOK;
    if (isSelected && shadowSplain != nullptr) {
        shadowSplain->SetSizePix(w, h);
        shadowSplain->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        shadowSplain->angle = frame.angle;
        shadowSplain->Render(frame.pos.x + 10.0f, frame.pos.y + 10.0f);
    }
    if (whiteSplain != nullptr) {
        whiteSplain->SetSizePix(w, h);
        whiteSplain->CalculateHotSpot(QAL::JENUM::HOT_CENTER);
        whiteSplain->angle = frame.angle;
        whiteSplain->RenderMe(frame.pos.x, frame.pos.y, 1.0f, 1.0f, frame.angle, whiteSplain->hotSpot.x,
                              whiteSplain->hotSpot.y);
    }
    frame.Render(0);
    frame.RenderHint(isSelected);
}
