#pragma once

#include <map>
#include <string>

#include "engine/core/Callback.h"

namespace lumi {

/// Values travel as text, and the reader says which kind it expects.
using RemoteValues = std::map<std::string, std::string>;

/// The remote configuration service: values that replace the game's defaults once fetched and activated.
class RemoteConfigSdk {
public:
    enum class TaskResult { Completed, Canceled, Faulted };
    enum class FetchStatus { Pending, Success, Throttled, Error };

    struct FetchInfo {
        FetchStatus status = FetchStatus::Pending;
        /// When the values were fetched, or when the throttling ends.
        std::string time;
    };

    virtual ~RemoteConfigSdk() = default;

    virtual void SetDefaults(RemoteValues defaults) = 0;
    /// Asks the server unless the values at hand are younger than `cacheSeconds`.
    virtual void Fetch(int cacheSeconds, Callback<void(TaskResult)> onEnded) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate() = 0;
    /// The activated values over the defaults.
    virtual const RemoteValues& Values() const = 0;
};

}  // namespace lumi
