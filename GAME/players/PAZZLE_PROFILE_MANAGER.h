#pragma once
// The player selection window: the list of players with OK and Cancel, an
// "add" button that opens the new-name dialog and a "delete" button. It
// touches no files: the profile acts on what it answers. Its opener
// selects the GUI pack.
#include <memory>
#include <string>
#include <vector>

#include "GAME/windows/MODAL_WINDOW.h"
#include "ST/files/QALVECPTR.h"
#include "ST/gfx/JFONT.h"
#include "ST/gfx/JSPRITE.h"
#include "ST/widgets/JBUTTONMAP4.h"
#include "ST/widgets/JDIALOGEDIT.h"
#include "ST/widgets/JLISTBOX.h"

namespace GAME {

class PAZZLE_PROFILE_MANAGER : public MODAL_WINDOW {
public:
    // What Update answers besides OK and Cancel, which are its Result.
    enum RESULT { WORKING = 0, DELETE = -4 };

    bool listMode = true;  // false while the name dialog is open
    QAL::JFONT* font = nullptr;      // not owned
    QAL::JFONT* listFont = nullptr;  // not owned
    std::unique_ptr<JBUTTONMAP4> addButton, deleteButton;
    std::unique_ptr<JLISTBOX> list;
    std::unique_ptr<JSPRITE> title;
    std::unique_ptr<QAL::JDIALOGEDIT> nameDialog;
    // Why the name typed last was not taken; shown in the dialog. Null: none.
    const char* notice = nullptr;

    // The first four arguments are not used. Art from the GUI pack.
    PAZZLE_PROFILE_MANAGER(const char*, const char*, const char*, const char*, const char* dialogImage,
                           const char* boxImage, QAL::JFONT* font);
    ~PAZZLE_PROFILE_MANAGER() override;

    // While the name dialog is open it takes the input.
    int Update(int = 0, float = 0.0f) override;

    // The selected entry; null when the list is empty.
    const char* GetCurString() const;
    // Adds a copy of the name unless the list has it already; returns 0.
    int AddName(const char* name);
    // Removes the selected entry; an emptied list gets the default player.
    int DelName();
    // Selects the entry of that name, if there is one.
    void SelectName(const std::string& name);
    // A new list of the entries in list order; the names are the entries'
    // own. Nothing when the list is empty.
    void GetNames(QAL::QALVECPTR<char*>** out) const;
    void SetSizeFont();

private:
    std::vector<std::unique_ptr<char[]>> nameStore;  // the list's names live here

    void Layout(int x, int y) override;
    void RenderContents() override;
    void RenderOver() override;
    int UpdateNameDialog();
    void OpenNameDialog();
    // A name the dialog gave: taken, or refused with a notice.
    bool TakeName(const std::string& name);
    void RenderCaption(const JBUTTONMAP4& button, const char* text);
    void RenderNotice();
};

} // namespace GAME
