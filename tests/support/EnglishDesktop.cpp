// The tests expect the texts of an English desktop, whatever the desktop of
// the one who runs them; a test of the desktop's language sets its own.
#include <cstdlib>

namespace {

const bool EnglishDesktop = [] { return setenv("LANGUAGE", "en", 1) == 0; }();

}  // namespace
