#include "app/Tables.h"
#include "economy/pass/WordPassStartPanel.h"
#include "engine/scene/Scene.h"
#include "events/list/ActivityPanel.h"
#include "frame/dialogs/MessagePanel.h"

namespace lumi {

void RegisterTemplates() {
    RegisterTemplate("Prefabs/ActivityPanel", BuildActivityPanel);
    RegisterTemplate("Prefabs/MessagePanel", BuildMessagePanel);
    RegisterTemplate("Prefabs/WordPassStartPanel", BuildWordPassStartPanel);
}

}  // namespace lumi
