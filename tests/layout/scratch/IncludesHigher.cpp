// A scratch source compiled as part of core/ that reaches up into graphics/: the build must refuse it.
#include "core/logger/IZelvoLogger.hpp"
#include "graphics/renderer/IZelvoRenderer.hpp"

namespace zlv
{
	void ScratchUsesHigher(IZelvoRenderer& renderer) { (void)renderer; }
}
