#include "../../engine/Root.hpp"
