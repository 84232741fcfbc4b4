#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/dialogs/UIBase.h"
#include "frame/singleton/MonoSingleton.h"

namespace lumi {

/// Opens dialogs from their templates on one canvas that survives scene loads, and knows which are open.
class UIManager : public MonoSingleton<UIManager> {
public:
    /// A dialog that is not open is made from its template and gets `OnShow` with the parameters, an empty list when
    /// none are given, and then the callbacks. One that is open already only moves to the head of the list, and gets
    /// neither; an open toast is replaced.
    void ShowUI(std::string_view path, const Params& params = {});
    void ShowUIAndResiterCallback(std::string_view path, const std::vector<Action>& callbacks,
                                  const Params& params = {});

    void CloseUI(std::string_view path);
    void CloseUI(const UIBase& dialog);
    /// At once, without animations or hooks.
    void CloseAllUI();
    void SceneChanged(bool close);

    /// Null when none is open; a dialog that is closing no longer counts.
    UIBase* GetUI(std::string_view path) const;
    UIBase* GetLastOpenUI() const;
    /// Whether anything but a toast is open.
    bool IsOpenDailogOrPanel() const;
    /// Whether a dialog other than a toast was opened over this one and is open still.
    bool IsCovered(const UIBase& dialog) const;
    /// Newest first.
    std::vector<std::string> OpenPaths() const;

    void OnInit() override;

private:
    struct Entry {
        std::string path;
        Ref<UIBase> dialog;
    };

    void Open(std::string path, const Params& params, const std::vector<Action>* callbacks);
    bool IsOpen(UIType type) const;
    void UIChangeEvent();

    /// Newest first.
    std::vector<Entry> m_UIList;
};

/// Shows a short message at the top of the screen.
void ShowToast(std::string text);

}  // namespace lumi
