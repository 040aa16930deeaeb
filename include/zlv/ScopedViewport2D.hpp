#pragma once
#include "Graphics2D.hpp"
