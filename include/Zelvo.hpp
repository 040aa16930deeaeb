#pragma once
// Umbrella header: the whole public API of the Zelvo engine.
#include "zlv/Common.hpp"
#include "zlv/Version.hpp"
#include "zlv/Array.hpp"
#include "zlv/String.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/Format.hpp"
#include "zlv/Error.hpp"
#include "zlv/EngineLog.hpp"
