#pragma once

#include <string>

#include "app/cloud/Cloud.h"
#include "app/util/ValidationUtils.h"
#include "engine/assets/Json.h"
#include "engine/ui/Button.h"

namespace velko {
class SceneRoot;
}

/// What the log-in pages and the sub-pages of the settings have in common. The dialogs and the theme are
/// those of `root`.
namespace velko::forms {

inline constexpr Size CONTROL_SIZE{384, 64};
inline constexpr double GAP = 16;
inline constexpr double FONT_SIZE = 24;
inline constexpr double PROMPT_FONT_SIZE = 20;
inline constexpr Color PROMPT_COLOR = 0x616161;

/// A rounded bar with a white caption, in the theme's main colour.
ButtonStyle barStyle(const SceneRoot& root, const Json& caption);

/// Shows the warning dialog.
void warn(SceneRoot& root, const Json& message, const Json& title);
/// Shows the same dialog in a calm colour, for what has gone well.
void tell(SceneRoot& root, const std::string& message, const Json& title);
/// Warns of a length; the message is the limits between three elements of `texts` from `firstPiece` on, and
/// the title is its first element.
void warnOfLength(SceneRoot& root, const Json& texts, int firstPiece,
                  const ValidationUtils::LengthRange& range);
/// Warns of a nickname that would not show as it is typed, if it would not; the title is `title`.
bool warnOfUnshownNickname(SceneRoot& root, const std::string& nickname, const Json& title);
/// Warns that a request got no answer.
void warnOfNoConnection(SceneRoot& root, const Json& title);

/// Shows the loading dialog, and returns a handler that closes it before it passes the reply on.
Cloud::Handler whileLoading(SceneRoot& root, const Json& message, Cloud::Handler onReply);

/// Shows the decision dialog. Either answer ends the listening, and so does the end of `question`, a scope
/// that serves nothing else.
void ask(SceneRoot& root, Scope& question, const Json& message, const Json& title, Action onOk);

}  // namespace velko::forms
