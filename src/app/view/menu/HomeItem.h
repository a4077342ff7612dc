#pragma once

namespace velko {

/// The things on the home screen at which the coach marks point.
enum class HomeItem {
    calendarMenu,   ///< the programme bar
    activeDay,      ///< the moving animals and the selected day card
    numberOfPlays,  ///< the same, with the animals' play counts
    parentMenu,     ///< the button that opens the parent gate
    badgeMenu,      ///< the hedgehog
    honeyPot,       ///< the bee and the honeypot of the strip
};

}  // namespace velko
