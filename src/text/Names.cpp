#include "text/Names.h"

#include "text/Utf8.h"

#include <unicode/uchar.h>

namespace velko::text {
namespace {

/// Characters that look like nothing but that Unicode counts as letters or symbols.
constexpr char32_t BLANKS[] = {
    0x115F,  // the Hangul choseong filler
    0x1160,  // the Hangul jungseong filler
    0x2800,  // the blank braille pattern
    0x3164,  // the Hangul filler
    0xFFA0,  // the halfwidth Hangul filler
};

bool isLineBreak(UChar32 point) {
    const auto kind = static_cast<ULineBreak>(u_getIntPropertyValue(point, UCHAR_LINE_BREAK));
    return kind == U_LB_MANDATORY_BREAK || kind == U_LB_CARRIAGE_RETURN || kind == U_LB_LINE_FEED ||
           kind == U_LB_NEXT_LINE;
}

bool isHidden(UChar32 point) {
    switch (u_charType(point)) {
        case U_CONTROL_CHAR:
        case U_FORMAT_CHAR:
        case U_SURROGATE:
        case U_PRIVATE_USE_CHAR:
        case U_UNASSIGNED: return true;
        default: return u_hasBinaryProperty(point, UCHAR_NONCHARACTER_CODE_POINT);
    }
}

/// Emoji that stand as pictures by themselves, the letters of flags, and the marks that make a picture of
/// another character. Digits and signs that may become emoji stay text unless such a mark follows them.
bool isPicture(UChar32 point) {
    return u_hasBinaryProperty(point, UCHAR_EMOJI_PRESENTATION) ||
           u_hasBinaryProperty(point, UCHAR_REGIONAL_INDICATOR) || point == 0xFE0F || point == 0x20E3 ||
           u_hasBinaryProperty(point, UCHAR_EMOJI_MODIFIER);
}

bool shows(UChar32 point) {
    for (const char32_t blank : BLANKS) {
        if (static_cast<UChar32>(blank) == point) return false;
    }
    return !u_isUWhiteSpace(point) && !u_hasBinaryProperty(point, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           (U_GET_GC_MASK(point) & U_GC_M_MASK) == 0;
}

}  // namespace

std::optional<NameFault> faultOf(std::string_view name) {
    bool showing = false;
    std::optional<NameFault> fault;
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> character = nextCodePoint(name, at);
        const auto point = static_cast<UChar32>(character.value_or(0));
        const NameFault found = !character           ? NameFault::hidden
                                : isLineBreak(point) ? NameFault::lineBreak
                                : isHidden(point)    ? NameFault::hidden
                                : isPicture(point)   ? NameFault::picture
                                                     : NameFault::blank;
        if (found != NameFault::blank) {
            if (!fault) fault = found;
            continue;
        }
        showing = showing || shows(point);
    }
    if (fault) return fault;
    if (!showing) return NameFault::blank;
    return std::nullopt;
}

}  // namespace velko::text
