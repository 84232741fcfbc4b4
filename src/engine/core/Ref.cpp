/*
 * Keeps the shared record by which weak handles learn that their object has gone.
 */
#include "engine/core/Ref.h"

#include <string>

namespace lumi {

Object::~Object() {
    if (!m_Life) return;
    m_Life->alive = false;
    Release(m_Life);
}

Object::Life* Object::Hold() const {
    // Made for the first handle; its count starts at 1 for the object itself.
    if (!m_Life) m_Life = new Life;
    ++m_Life->holders;
    return m_Life;
}

void Object::Release(Life* life) {
    if (--life->holders == 0) delete life;
}

void ThrowEmptyRef(const char* where) {
    throw EmptyRefError(std::string("Followed an empty handle in ") + where);
}

}  // namespace lumi
