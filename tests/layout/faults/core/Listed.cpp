#include "engine/Root.hpp"
