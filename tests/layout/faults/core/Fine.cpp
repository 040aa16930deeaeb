#include <vector>
#include "core/Bad.hpp"
#include "zlv/NotInThisTree.hpp"
