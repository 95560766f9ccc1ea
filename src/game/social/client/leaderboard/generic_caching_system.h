#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/clock.h"

namespace qs::social {

/// Keeps the answer of one read for some seconds of the device's clock. Once it is stale, one read serves all who
/// ask meanwhile.
template <class T>
class GenericCachingSystem : public Object {
public:
    /// Must call exactly one of the two, now or later.
    using DataRequest = std::function<void(Callback<T> onSuccess, Callback<std::string> onError)>;

    GenericCachingSystem(DataRequest request, int intervalSeconds, std::optional<T> initValues = {})
        : dataRequestAction(std::move(request)),
          cachingIntervalSeconds(intervalSeconds),
          cachedData(std::move(initValues)) {}

    /// A failed read tells only the caller that started it; everybody who waits is answered by the next good one.
    void GetData(Callback<T> response, Callback<std::string> onError) {
        if (IsFresh()) return response(T(*cachedData));
        waitingResponses.push_back(std::move(response));
        if (std::exchange(requestInProgress, true)) return;

        const auto fail = [this, onError](const std::string& error) {
            requestInProgress = false;
            onError(error);
        };
        dataRequestAction({this, &GenericCachingSystem::Store}, {this, fail});
    }

    /// Those who wait get no answer.
    /// For tests; nothing in the game empties a cache, as each lives one scene.
    void ClearCache() {
        cachedData.reset();
        requestInProgress = false;
        waitingResponses.clear();
    }

private:
    bool IsFresh() const {
        return cachedData && (Clock::LocalNow() - lastCachingDateTime).TotalSeconds() <= cachingIntervalSeconds;
    }

    void Store(const T& value) {
        lastCachingDateTime = Clock::LocalNow();
        cachedData = value;
        requestInProgress = false;
        for (const Callback<T>& response : std::exchange(waitingResponses, {})) response(value);
    }

    DataRequest dataRequestAction;
    int cachingIntervalSeconds;
    std::optional<T> cachedData;
    DateTime lastCachingDateTime = Clock::LocalNow();
    std::vector<Callback<T>> waitingResponses;
    bool requestInProgress = false;
};

}  // namespace qs::social
