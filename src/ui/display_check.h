#pragma once
// Whether the windows can open at all, decided before Qt is started: without
// a display Qt would abort with a message about platform plugins that tells a
// student nothing.

#include <functional>
#include <string>

namespace diathlasi {

// The one line printed, and the exit status, when there is no display: the
// Greek words, and the same in the language of the installed translation.
extern const char* const kNoDisplayMessage;
std::string no_display_message();
inline constexpr int kNoDisplayStatus = 2;

// Looks up an environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// True when a platform is asked for (QT_QPA_PLATFORM or a -platform argument)
// or an X11 or Wayland display is set. Empty variables count as unset.
bool display_available(int argc, const char* const* argv, const EnvLookup& env);
bool display_available(int argc, const char* const* argv);

}  // namespace diathlasi
