/*
 * Keeps the list of open dialogs and makes, shows and closes them through it. A dialog is listed
 * before its `Show` and taken off before its `Close`, so one that is still animating out no longer
 * counts and its path can be opened anew. The references in the list may have become empty, which
 * is why the queries test them. Changes are announced as events, and the manager listens to one of
 * them itself to report whether a full-screen dialog is open.
 */
#include "frame/dialogs/UIManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/MessagePanel.h"

namespace lumi {

void UIManager::OnInit() {
    GetNode().Add<Canvas>(SortLayer::Dailog);
    Listen(EventName::UI_UIMANAGER_UI_CHANGE, this, &UIManager::UIChangeEvent);
}

void UIManager::ShowUI(std::string_view path, const Params& params) {
    Open(std::string(path), params, nullptr);
}

void UIManager::ShowUIAndResiterCallback(std::string_view path, const std::vector<Action>& callbacks,
                                         const Params& params) {
    Open(std::string(path), params, &callbacks);
}

void UIManager::Open(std::string path, const Params& params, const std::vector<Action>* callbacks) {
    const Template* build = FindTemplate(path);
    if (!build) return LogError("There is no dialog \"{}\"", path);
    // An open toast is taken off the list here, so the lookup below finds nothing and a new one is
    // made with the new parameters.
    if (const UIBase* open = GetUI(path); open && open->UiType == UIType::Message) CloseUI(path);

    Ref<UIBase> dialog = GetUI(path);
    const bool isNew = !dialog;
    if (isNew) dialog = Instantiate<UIBase>(*build, this);
    // Listed before its hooks run, so that one of them may close it again.
    std::erase_if(m_UIList, [&](const Entry& entry) { return entry.path == path; });
    // An earlier entry of this path, even one with an empty reference, is gone by now, so a path
    // is listed at most once. With B and A open, newest first, opening A again gives A, B.
    m_UIList.insert(m_UIList.begin(), {path, dialog});
    if (isNew) dialog->Show(path, params);
    // Comes after `Show`, so `OnShow` cannot count on the callbacks being there.
    if (isNew && callbacks) dialog->ResiterCallback(*callbacks);
    Raise(EventName::UI_EVENT_EXIST_SHOW_DIALOG);
}

void UIManager::CloseUI(std::string_view path) {
    if (const UIBase* dialog = GetUI(path)) CloseUI(*dialog);
}

void UIManager::CloseUI(const UIBase& dialog) {
    // Looks for the dialog itself and not its path: a dialog on its way out may share its path
    // with a newer one, which must stay open. One that is no longer listed is ignored, so asking
    // twice closes once.
    const auto entry = std::ranges::find_if(m_UIList, [&](const Entry& open) { return open.dialog == &dialog; });
    if (entry == m_UIList.end()) return;
    // Keeps the reference, since erasing the entry destroys the one in the list.
    const Ref<UIBase> closing = entry->dialog;
    m_UIList.erase(entry);
    closing->Close();
    Raise(EventName::UI_UIMANAGER_UI_CHANGE);
    if (m_UIList.empty()) closing->OnCloseOverEvent.Add({this, [] { Raise(EventName::UI_EVENT_CLOSE_ALL_DIALOG); }});
}

void UIManager::CloseAllUI() {
    // Emptied before anything is destroyed, so that code run by the destruction or the events
    // below sees no open dialogs.
    const auto closed = std::exchange(m_UIList, {});
    for (const Entry& entry : closed) {
        if (entry.dialog) entry.dialog->GetNode().Destroy();
    }
    Raise(EventName::UI_UIMANAGER_UI_CHANGE);
    if (!closed.empty()) Raise(EventName::UI_EVENT_CLOSE_ALL_DIALOG);
}

void UIManager::SceneChanged(bool close) {
    if (close) CloseAllUI();
}

UIBase* UIManager::GetUI(std::string_view path) const {
    const auto entry = std::ranges::find(m_UIList, path, &Entry::path);
    // An entry whose dialog is gone gives null as well, and `Open` then makes a new dialog for the
    // path.
    return entry == m_UIList.end() ? nullptr : entry->dialog.Get();
}

UIBase* UIManager::GetLastOpenUI() const {
    const auto entry = std::ranges::find_if(m_UIList, [](const Entry& open) { return bool(open.dialog); });
    return entry == m_UIList.end() ? nullptr : entry->dialog.Get();
}

bool UIManager::IsOpenDailogOrPanel() const {
    return IsOpen(UIType::Dailog) || IsOpen(UIType::Panel);
}

// Walks from the newest entry down to the dialog and stops at the first other one that is not a
// toast. With a toast, A and B listed in that order, A is not covered, as toasts are passed over,
// but B is covered by A.
bool UIManager::IsCovered(const UIBase& dialog) const {
    for (const Entry& entry : m_UIList) {
        if (entry.dialog == &dialog) return false;
        if (entry.dialog && entry.dialog->UiType != UIType::Message) return true;
    }
    return false;
}

std::vector<std::string> UIManager::OpenPaths() const {
    std::vector<std::string> paths;
    for (const Entry& entry : m_UIList) {
        if (entry.dialog) paths.push_back(entry.path);
    }
    return paths;
}

bool UIManager::IsOpen(UIType type) const {
    // Asks for an active node too, so a dialog that is listed but inactive does not count.
    return std::ranges::any_of(m_UIList, [type](const Entry& entry) {
        return entry.dialog && entry.dialog->GetNode().ActiveSelf() && entry.dialog->UiType == type;
    });
}

void UIManager::UIChangeEvent() {
    Raise(EventName::UI_EVENT_EFFECTLAYER_STATE, IsOpen(UIType::Panel));
}

void ShowToast(std::string text) {
    // The text becomes the first parameter, the one that `MessagePanel` reads its words from.
    UIManager::Instance().ShowUI(MessagePanel::kPath, {std::move(text)});
}

}  // namespace lumi
