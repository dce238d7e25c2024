// The two guards of the rich-text markup: text that may not carry markup, and image names that
// must stay in the image folders. The outline, touch test, shine and splitting the labels use
// are the global UI helpers (app/GlobalUI.h, app/Global.h).
#pragma once
#include <string>

namespace richtext {

// The markup characters '<', '>' and '|' become their full-width forms, so a player's text
// shows as typed and cannot open, close or split a tag.
std::string neutraliseMarkup(const std::string& text);
// Letters, digits, '_', '-', '.', and '/' between parts; no ".." part, no leading '/'.
bool isSafeImageName(const std::string& name);

}  // namespace richtext
