#include "app/Tables.h"
#include "engine/scene/Scene.h"
#include "frame/dialogs/MessagePanel.h"

namespace lumi {

void RegisterTemplates() {
    RegisterTemplate("Prefabs/MessagePanel", BuildMessagePanel);
}

}  // namespace lumi
