#pragma once
// The map page's challenge field: type a code read aloud by a friend (or take
// the day's challenge) and race that road on your own vehicle. Drawn over the
// screens; while it is open the screens behind hear nothing.
//
// Keys: letters and digits type, Backspace takes one back, Enter races the
// code, Tab races the day's challenge, Escape closes. A mistyped code is
// refused with the reason, and the field stays open to mend it.

#include <string>

namespace racing::replay {

// What the field holds after one key: the code so far (letters upper case,
// at most ten symbols; spaces and dashes are left out as they are optional).
std::string TypeIntoCode(const std::string& code, char typed);

// Opens the field for `variant`.
void OpenChallengeEntry(const std::string& variant);
bool ChallengeEntryOpen();

}  // namespace racing::replay
