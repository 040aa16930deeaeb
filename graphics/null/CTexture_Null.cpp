/*
 * Answers the texture interface without holding a texture or reading an argument. Each creation
 * overload returns the null id, whatever image, size or format it is given, so there is nothing to
 * free and release is empty. Queries return fixed values that do not depend on the id, and fills
 * report false.
 */
#include "graphics/null/CTexture_Null.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	CTexture_Null::~CTexture_Null() = default;

	void CTexture_Null::updateAsyncTextureLoad(size_t) {}

	size_t CTexture_Null::getTextureCount() const
	{
		return 0;
	}

	TextureID CTexture_Null::create(const Image&, TextureDesc)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::create(const Image&, const Array<Image>&, TextureDesc)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createDynamic(const Point&, const ColorF&, const TextureFormat&, TextureDesc)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createDynamic(const Point&, const void*, uint32, const TextureFormat&, TextureDesc)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createRT(const Grid<Float4>&, bool)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createRT(const Grid<Float2>&, bool)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createRT(const Grid<float>&, bool)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createRT(const Image&, bool)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createRT(const Point&, const TextureFormat&, bool)
	{
		return TextureID::NullAsset();
	}

	TextureID CTexture_Null::createMSRT(const Point&, const TextureFormat&, bool)
	{
		return TextureID::NullAsset();
	}

	void CTexture_Null::release(TextureID) {}

	Point CTexture_Null::getSize(TextureID)
	{
		// A zero size for any id, so code that divides by a texture's size has to check it first.
		return Point{0, 0};
	}

	TextureDesc CTexture_Null::getDesc(TextureID)
	{
		// Does not reflect the description asked for at creation, because the creation overloads
		// drop their desc argument.
		return TextureDesc::Unmipped;
	}

	TextureFormat CTexture_Null::getFormat(TextureID)
	{
		return TextureFormat::Unknown;
	}

	bool CTexture_Null::hasDepth(TextureID)
	{
		return false;
	}

	bool CTexture_Null::fill(TextureID, const void*, uint32, bool)
	{
		// False means that nothing was written; src is not read, so a null pointer or any stride
		// is accepted here.
		return false;
	}

	bool CTexture_Null::fill(TextureID, const ColorF&, bool)
	{
		return false;
	}

	bool CTexture_Null::fillRegion(TextureID, const void*, uint32, const Rect&, bool)
	{
		return false;
	}

	bool CTexture_Null::fillRegion(TextureID, const ColorF&, const Rect&)
	{
		return false;
	}

	void CTexture_Null::clearRT(TextureID, const ColorF&) {}

	// The grid stays exactly as the caller passed it, neither resized nor cleared, so old contents
	// remain in it.
	void CTexture_Null::readRT(TextureID, Grid<Float4>&) {}

	void CTexture_Null::readRT(TextureID, Grid<Float2>&) {}

	void CTexture_Null::readRT(TextureID, Grid<float>&) {}

	void CTexture_Null::readRT(TextureID, Image&) {}

	void CTexture_Null::resolveMSRT(TextureID) {}
}

ZELVO_COMPONENT_CLASS(Texture, CTexture_Null)
