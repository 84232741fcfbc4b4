/*
 * Keeps the current run's objects in a table indexed by slot number, beside a list of the filled
 * slots from oldest to newest. Replacing, dropping and teardown all go through `Store`, which
 * keeps the two in step.
 */
#include "engine/core/Run.h"

#include <stdexcept>
#include <utility>

#include "engine/core/TypeName.h"

namespace lumi {
namespace {

Run* currentRun = nullptr;

}  // namespace

Run::Run() {
    if (currentRun) throw std::logic_error("A run is already under way");
    currentRun = this;
}

Run::~Run() {
    while (!m_SlotsByAge.empty()) Store(m_SlotsByAge.back(), nullptr);
    // Cleared only after the loop, because dying objects may still call `Load` and `Store`.
    currentRun = nullptr;
}

// The count outlasts a run, so a type keeps its slot in the next one.
std::size_t Run::NextSlot() {
    static std::size_t count = 0;
    return count++;
}

void* Run::Load(std::size_t slot) {
    return currentRun && slot < currentRun->m_Objects.size() ? currentRun->m_Objects[slot].get() : nullptr;
}

void Run::Store(std::size_t slot, std::shared_ptr<void> object) {
    if (!currentRun) throw std::logic_error("No run is under way");
    if (slot >= currentRun->m_Objects.size()) currentRun->m_Objects.resize(slot + 1);
    std::erase(currentRun->m_SlotsByAge, slot);
    if (object) currentRun->m_SlotsByAge.push_back(slot);
    // The old object dies last, because its destructor may use the run.
    const auto old = std::exchange(currentRun->m_Objects[slot], std::move(object));
}

void Run::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("The run was given no " + TypeName(type));
}

}  // namespace lumi
