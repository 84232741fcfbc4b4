#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class DicPage;
class GridLayout;
class Text;

/// The definitions of a level's words, one a page, on an endless carousel of five recycled pages. Its parameters are
/// the words, oldest first, and optionally the one to begin with.
class DictionaryPanel : public UIBase {
public:
    static constexpr const char* kPath = "Prefabs/DictionaryPanel";
    static constexpr int kPages = 5;

    /// The row of pages, which slides sideways.
    Ref<Node> m_PageParent;
    Ref<GridLayout> m_LayoutGroup;
    /// From left to right.
    std::vector<Ref<DicPage>> m_DicPageList;
    Ref<Text> m_PageNumText;
    Ref<ButtonTouchEffect> m_LeftBtn;
    Ref<ButtonTouchEffect> m_RightBtn;
    Ref<ButtonTouchEffect> m_CloseBtn;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnShow(const Params& params) override;

private:
    void ShowPage();
    void FillPage(int place);
    /// Moves the pages that a turn has left behind to the other end of the row.
    void UpdatePage();
    void UpdatePagePoint();
    /// The page's markup, or the empty text while the word's definition is not known.
    std::string GetDifinition(const std::string& word, int creditSize) const;

    void OnDragStart();
    void OnDragKeep(float moveX);
    void OnDragEnd(float moveX);
    void ClickNextBtn(bool isLeft);
    void SetPassedPages(int pages);
    /// Slides the row to rest, with the current word in view.
    void Settle();

    bool CanTurn() const { return m_WordList.size() > 1 && !m_IsTouchPage && !m_AutoMove.IsActive(); }
    int Wrapped(int index) const;
    float RestX() const;

    /// In upper case, newest first.
    std::vector<std::string> m_WordList;
    std::map<std::string, std::string> m_DifDictionary;
    int m_Index = 0;
    float m_PageSpacingX = 0;
    bool m_IsTouchPage = false;
    /// Pages passed since the row last rested; positive towards the start of the list.
    int m_DragPassNum = 0;
    double m_DragStartTime = 0;
    Tween m_AutoMove;
};

void BuildDictionaryPanel(Node& root);

}  // namespace lumi
