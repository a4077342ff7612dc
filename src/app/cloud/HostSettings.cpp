/*
 * Reads the cloud's addresses and the administrator's entries from a file of NAME = VALUE lines,
 * and builds the address sets of back ends that serve everything below one base. The table
 * ADDRESSES drives both ways: it links each setting to its field in Hosts and to its path below a
 * base. A file is parsed into a map first, which is then emptied setting by setting, so that what
 * remains is unknown.
 */
#include "app/cloud/HostSettings.h"

#include <array>
#include <map>
#include <regex>

#include "app/util/Files.h"
#include "app/util/Strings.h"
#include "engine/assets/DataError.h"

namespace velko {
namespace {

using Values = std::map<std::string, std::string>;

struct AddressSetting {
    const char* name;
    std::string Hosts::*address;
    /// Where it lies on a back end that serves everything; empty for the base address of functions.
    std::string_view path;
};

constexpr std::array<AddressSetting, 7> ADDRESSES{{
    {"FIREBASE_FUNCTIONS_V2HOME", &Hosts::functionsV2Home},
    {"FIREBASE_FUNCTIONS_HOME", &Hosts::functionsHome},
    {"LEADERBOARD_HOME", &Hosts::leaderboardHome},
    {"FUNCTION_GET_BPIDATA", &Hosts::bpiData, "Get_BPIData"},
    {"GUIDE_PAGE", &Hosts::guidePage, "views/play.html?useClose"},
    {"SUPPORT_PAGE_URL", &Hosts::supportPage, "views/support.html?useClose"},
    {"COGNARA_PAGE", &Hosts::cognaraPage, "views/cognara.html?useClose"},
}};

// Errors name a setting or a line but never quote a value, which may be the PIN.
Values readValues(const std::string& content) {
    Values values;
    int lineNumber = 0;
    for (const std::string& rawLine : split(content, '\n')) {
        ++lineNumber;
        const std::string line = trimmed(rawLine);
        if (line.empty() || line.starts_with('#')) continue;
        // Only the first equals sign divides the line, so a value may hold more of them, as in the
        // query of a page's address.
        const auto equals = line.find('=');
        if (equals == line.npos)
            throw DataError("line " + std::to_string(lineNumber) + " is not NAME = VALUE");
        const std::string name = trimmed(line.substr(0, equals));
        // emplace keeps the first value and reports the second, so a repeated name is an error and
        // not a silent choice.
        if (!values.emplace(name, trimmed(line.substr(equals + 1))).second) {
            throw DataError(name + " is set twice");
        }
    }
    return values;
}

// Removes the entry as it reads it; a missing name gives an empty string, just as a name with
// nothing after its equals sign does.
std::string take(Values& values, const std::string& name) {
    const auto entry = values.extract(name);
    return entry ? entry.mapped() : "";
}

void check(const AddressSetting& setting, const std::string& address) {
    // Plain http passes for the loopback names alone, followed by a port or directly by the slash,
    // so a longer host name that begins with localhost fails. Spaces fail everywhere.
    static const std::regex SAFE(
        R"((https://[^\s/?#@]+|http://(localhost|127\.0\.0\.1|\[::1\])(:\d+)?)/\S*)");
    const std::string name = setting.name;
    if (address.empty()) throw DataError(name + " is missing; set all the addresses or none");
    if (!std::regex_match(address, SAFE)) {
        throw DataError(name + " must be an https address, or an http one on this machine");
    }
    if (setting.path.empty() && !address.ends_with('/')) throw DataError(name + " must end in \"/\"");
}

HostSettings readSettings(Values values) {
    HostSettings settings{.adminId = take(values, "ADMIN_ID"), .adminPin = take(values, "ADMIN_PIN")};
    Hosts hosts;
    bool anyAddress = false;
    for (const AddressSetting& setting : ADDRESSES) {
        hosts.*setting.address = take(values, setting.name);
        anyAddress |= !(hosts.*setting.address).empty();
    }
    // This must follow the last take, as only then are the remaining names unknown ones.
    if (!values.empty()) throw DataError(values.begin()->first + " is not a setting");
    // A single address makes all seven required; with none, hosts stays unset and no address is
    // checked.
    if (anyAddress) {
        for (const AddressSetting& setting : ADDRESSES) check(setting, hosts.*setting.address);
        settings.hosts = hosts;
    }
    return settings;
}

}  // namespace

Hosts Hosts::at(const std::string& baseUrl) {
    Hosts hosts;
    // A setting with an empty path gets the base address itself, so the base must end in a slash
    // for names to be joined to it.
    for (const AddressSetting& setting : ADDRESSES)
        hosts.*setting.address = baseUrl + std::string(setting.path);
    return hosts;
}

Hosts Hosts::embedded(const std::string& baseUrl, const std::filesystem::path& storageFolder) {
    Hosts hosts = at(baseUrl);
    hosts.outbox = storageFolder / "outbox";
    return hosts;
}

HostSettings HostSettings::load(const std::filesystem::path& storageFolder) {
    const auto file = storageFolder / "hosts.conf";
    // With the error code, a file whose presence cannot be determined counts as missing instead of
    // throwing.
    if (std::error_code ignored; !std::filesystem::exists(file, ignored)) return {};
    const std::string content = readFile(file);
    try {
        return readSettings(readValues(content));
    } catch (const DataError& error) {
        throw DataError(file.string() + ": " + error.what());
    }
}

}  // namespace velko
