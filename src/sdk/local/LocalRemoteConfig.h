/*
 * Keeps fetched values apart from those in use, so that a fetch alone changes nothing a caller
 * reads.
 */
#pragma once

#include "sdk/RemoteConfigSdk.h"
#include "sdk/local/LocalService.h"

namespace lumi {

/// Fetches its values from the settings.
class LocalRemoteConfig : public RemoteConfigSdk, public LocalService {
public:
    // The merge adds just the keys m_Values lacks, so a late default cannot replace an activated
    // value.
    void SetDefaults(RemoteValues defaults) override { m_Values.merge(defaults); }
    void Fetch(int cacheSeconds, Callback<void(TaskResult)> onEnded) override;
    FetchInfo LastFetch() const override { return m_LastFetch; }
    void Activate() override;
    const RemoteValues& Values() const override { return m_Values; }

private:
    RemoteValues m_Values;
    RemoteValues m_Fetched;
    FetchInfo m_LastFetch;
};

}  // namespace lumi
