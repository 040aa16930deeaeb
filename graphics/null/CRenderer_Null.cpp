/*
 * A renderer that draws nothing. Setters drop their argument and getters answer with constants, so
 * a value that was set cannot be read back. Only init reaches other components: it starts the
 * shader and mesh components, which must therefore exist by then.
 */
#include "graphics/null/CRenderer_Null.hpp"

#include "core/engine/EngineCore.hpp"
#include "graphics/mesh/IZelvoMesh.hpp"
#include "graphics/shader/IZelvoShader.hpp"
#include "zlv/Image.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CRenderer_Null::~CRenderer_Null() = default;

	EngineOption::Renderer CRenderer_Null::getRendererType() const noexcept
	{
		return EngineOption::Renderer::Headless;
	}

	void CRenderer_Null::init()
	{
		// The null texture component needs no initialisation.
		ZELVO_ENGINE(Shader)->init();
		ZELVO_ENGINE(Mesh)->init();
	}

	StringView CRenderer_Null::getName() const noexcept
	{
		return U"Null";
	}

	void CRenderer_Null::clear() {}

	void CRenderer_Null::flush() {}

	bool CRenderer_Null::present()
	{
		// Reports success although nothing is shown, so a caller that checks the result can go on
		// to the next frame.
		return true;
	}

	void CRenderer_Null::setVSyncEnabled(bool) {}

	bool CRenderer_Null::isVSyncEnabled() const noexcept
	{
		return false;
	}

	bool CRenderer_Null::captureScreenshot()
	{
		// False, as there is no picture to capture; getScreenCapture keeps returning the empty
		// image.
		return false;
	}

	const Image& CRenderer_Null::getScreenCapture() const
	{
		// Static because a reference is returned: the image has to outlive the call.
		static const Image empty;
		return empty;
	}

	void CRenderer_Null::setSceneResizeMode(ResizeMode) {}

	ResizeMode CRenderer_Null::getSceneResizeMode() const noexcept
	{
		return ResizeMode::Virtual;
	}

	void CRenderer_Null::setSceneBufferSize(Point) {}

	Point CRenderer_Null::getSceneBufferSize() const noexcept
	{
		// Code that divides by the scene size or derives an aspect ratio from it has to allow for
		// zero.
		return Point{0, 0};
	}

	void CRenderer_Null::setSceneTextureFilter(TextureFilter) {}

	TextureFilter CRenderer_Null::getSceneTextureFilter() const noexcept
	{
		return TextureFilter::Linear;
	}

	void CRenderer_Null::setBackgroundColor(const ColorF&) {}

	const ColorF& CRenderer_Null::getBackgroundColor() const noexcept
	{
		// Static storage keeps the returned reference valid; the default is returned even after
		// setBackgroundColor.
		static constexpr ColorF color = Scene::DefaultBackgroundColor;
		return color;
	}

	void CRenderer_Null::setLetterboxColor(const ColorF&) {}

	const ColorF& CRenderer_Null::getLetterboxColor() const noexcept
	{
		static constexpr ColorF color = Scene::DefaultLetterBoxColor;
		return color;
	}

	LetterboxComposition CRenderer_Null::getLetterboxComposition() const noexcept
	{
		return {};
	}

	void CRenderer_Null::updateSceneSize() {}
}

ZELVO_COMPONENT_CLASS(Renderer, CRenderer_Null)
