#pragma once
// "Delete the save?": asked before the trash button of the saves page
// deletes anything, with the save's thumbnail on its white mount where the
// icon goes, so the player sees which puzzle would be lost.
#include <memory>
#include <string>

#include "GAME/screens/PUZZLE_QUESTION.h"

class FRAME;

class PUZZLE_DELETE_QUEST : public PUZZLE_QUESTION {
public:
    // The white mount's width on each side, as in the book.
    static constexpr int MOUNT = 10;

    // Null when the save's thumbnail cannot be loaded: the save icon then.
    std::unique_ptr<JSPRITE> thumbnail;

    explicit PUZZLE_DELETE_QUEST(const FRAME& save);

    // The file a yes deletes.
    const std::string& SavePath() const { return savePath; }

protected:
    void RenderIcon() override;

private:
    std::string savePath;
};
