#pragma once

#include <optional>
#include <string_view>

/// What a name that people choose may hold, for the application and the back end alike: a name is shown on
/// every screen and in pages, in any of the faces, so it must show.
namespace velko::text {

enum class NameFault {
    /// A line break: a name stands on one line.
    lineBreak,
    /// A character that hides, turns or replaces the text around it, that stands for nothing, or that is no
    /// character at all (controls, format characters, private use, unassigned, noncharacters, bad UTF-8).
    hidden,
    /// A picture character, such as an emoji or a flag's letters, which the faces cannot draw.
    picture,
    /// Nothing that shows: spaces, fillers and blanks alone.
    blank,
};

/// The first fault of a name, or nothing where it shows as it is typed. Its length is the caller's to judge.
std::optional<NameFault> faultOf(std::string_view name);

}  // namespace velko::text
