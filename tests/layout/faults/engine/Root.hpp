#pragma once
#include "core/Bad.hpp"
