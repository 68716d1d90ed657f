#pragma once
// The pseudo-language "qps": English made about 40 % longer and written with
// accented letters, so that a screen shows at a glance which texts are cut,
// overflow their plate or never went through the catalogue (those stay plain).
//
//   "PLAY"            -> "[PĹÀÝ ~]"    (the brackets show where a text ends)
//   "%d coins"        -> "[%d çöîñš ~]"
//   "<color=#FF0000FF>x {0}</color>" keeps its tag and its placeholder.
//
// Left as they are: printf conversions (%d, %'d, %.1f, %2$s, %%), markup
// tags (<color=...>, </color>, <b>), {0}-style placeholders and escapes such
// as line breaks.

#include <string>
#include <string_view>

namespace platform {

std::string Pseudolocalise(std::string_view english);

}  // namespace platform
