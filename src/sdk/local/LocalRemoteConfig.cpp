/*
 * Moves remote configuration in two steps: a fetch puts the settings' values aside in m_Fetched,
 * and Activate copies them over what callers read.
 */
#include "sdk/local/LocalRemoteConfig.h"

#include "engine/core/Run.h"
#include "engine/platform/Clock.h"
#include "sdk/Settings.h"

namespace lumi {

void LocalRemoteConfig::Fetch(int /*cacheSeconds*/, Callback<void(TaskResult)> onEnded) {
    m_LastFetch = {};
    Answer([=, this] {
        const bool fetched = Reachable();
        if (fetched) m_Fetched = Run::Get<Settings>().remoteConfig;
        m_LastFetch = {fetched ? FetchStatus::Success : FetchStatus::Error, UtcNow().ToString()};
        onEnded(fetched ? TaskResult::Completed : TaskResult::Faulted);
    });
}

void LocalRemoteConfig::Activate() {
    // A fetched value replaces a default, while keys the fetch lacked keep theirs.
    for (const auto& [key, value] : m_Fetched) m_Values[key] = value;
}

}  // namespace lumi
