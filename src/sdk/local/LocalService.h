#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"

namespace lumi {

/// What all stand-ins share: they answer on a later frame, and can be made to fail, to stall or to answer late.
class LocalService : public Object {
public:
    /// While set, requests end in the service's own kind of failure and reports throw.
    bool fails = false;
    /// Real seconds from a request to its answer.
    float latency = 0.05f;

    /// Holds back every answer until `Resume`.
    void Stall() { m_Stalled = true; }
    void Resume();

protected:
    void Answer(std::function<void()> answer);
    /// False when the service fails or there is no network.
    bool Reachable() const;

private:
    bool m_Stalled = false;
    std::vector<std::function<void()>> m_Held;
};

}  // namespace lumi
