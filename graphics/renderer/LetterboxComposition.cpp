/*
 * Fits a scene into a back buffer at the largest uniform scale that still shows all of it, and
 * centres it between two equal bars.
 */
#include "graphics/renderer/IZelvoRenderer.hpp"

namespace zlv
{
	LetterboxComposition ComputeLetterboxComposition(const Point backBufferSize, const Point sceneSize) noexcept
	{
		if ((sceneSize.x <= 0) || (sceneSize.y <= 0) || (backBufferSize.x <= 0) || (backBufferSize.y <= 0))
		{
			// No scene or no window: nothing to place, and no division by zero.
			return LetterboxComposition{1.0f, RectF{0, 0, 0, 0}};
		}

		const float bw = static_cast<float>(backBufferSize.x);
		const float bh = static_cast<float>(backBufferSize.y);
		const float sw = static_cast<float>(sceneSize.x);
		const float sh = static_cast<float>(sceneSize.y);
		const float sx = (bw / sw);
		const float sy = (bh / sh);
		// The smaller ratio keeps both sides inside: an 800x600 scene in 1920x1080 gives 2.4 and
		// 1.8, so 1.8 is used.
		const float scale = (sy < sx) ? sy : sx;

		if (sy < sx)
		{
			// In that example the scene is 1440 wide, so xOffset is 240 and the rectangle is 240,
			// 0, 1440, 1080.
			const float xOffset = (bw - sw * scale) * 0.5f;
			return LetterboxComposition{scale, RectF{xOffset, 0.0, bw - 2.0f * xOffset, bh}};
		}

		// Equal ratios also come here; yOffset is then 0 apart from rounding.
		const float yOffset = (bh - sh * scale) * 0.5f;
		return LetterboxComposition{scale, RectF{0.0, yOffset, bw, bh - 2.0f * yOffset}};
	}
}
