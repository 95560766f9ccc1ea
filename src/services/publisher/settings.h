#pragma once

#include <boost/describe.hpp>
#include <filesystem>
#include <string>

namespace qs {

enum class TormalisEnvironment { Development, Production };
BOOST_DESCRIBE_ENUM(TormalisEnvironment, Development, Production)

/// The servers of one environment. Left empty, the local backend serves.
struct Endpoints {
    std::string apiBaseUrl;
    std::string chatBaseUrl;
};
BOOST_DESCRIBE_STRUCT(Endpoints, (), (apiBaseUrl, chatBaseUrl))

/// settings.json of the save folder, reached as `Slot<Settings>()`.
struct Settings {
    /// The time server of the real program. Tests and playtests start without any.
    static constexpr const char* DefaultNtpHost = "pool.ntp.org";

    TormalisEnvironment environment = TormalisEnvironment::Production;
    Endpoints production;
    Endpoints development;
    std::string gameId = "quillstone";
    /// Left empty, no time server is asked.
    std::string timeServerHost;
    int timeServerPort = 123;
    /// Offers the developers' tools.
    bool testBuild = false;
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (environment, production, development, gameId, timeServerHost, timeServerPort, testBuild))

/// Lays the folder's file over the settings. One that cannot be read changes nothing, and gives a warning.
void LoadSettings(const std::filesystem::path& saveDir, Settings& settings);

}  // namespace qs
