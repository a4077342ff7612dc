#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/model/PlayRecord.h"
#include "app/model/Reference.h"
#include "app/model/User.h"
#include "engine/assets/Json.h"

// The model as the cloud and the settings file spell it. The readers throw a `DataError` for a value of the
// wrong type or range.

namespace velko {

enum class BadValues {
    refuse,
    /// Each value that cannot be read is logged and keeps what it had; only the e-mail is needed.
    dropToDefault,
};

/// What the record leaves out or leaves empty is taken from `known`. Badges that make no sense are skipped.
User readUser(const Json& record, User known = {}, BadValues badValues = BadValues::refuse);
CurriculumRecord readCurriculum(const Json& record);
/// Members that are no references are skipped.
References readReferences(const Json& byGameName);
WallTime readTime(const Json& milliseconds);

void to_json(nlohmann::json& json, const User& user);
void to_json(nlohmann::json& json, const CurriculumRecord& curriculum);
void to_json(nlohmann::json& json, const BadgeRecord& badge);
void to_json(nlohmann::json& json, const PlayRecord& play);
void to_json(nlohmann::json& json, const Reference& reference);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string jsonText(const nlohmann::json& json);

}  // namespace velko
