// Reaches up.
#include "engine/Root.hpp"
