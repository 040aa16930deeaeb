#pragma once
// A texture the 2D and 3D renderers can draw into.
#include "Grid.hpp"
#include "Texture.hpp"

namespace zlv
{
	class RenderTexture : public Texture
	{
	public:
		// The empty handle (id 0).
		RenderTexture();
		RenderTexture(const Point& size, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		              bool hasDepth = false);
		RenderTexture(uint32 width, uint32 height, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		              bool hasDepth = false);
		// Filled with a colour at creation.
		RenderTexture(const Point& size, const ColorF& color, const TextureFormat& format = TextureFormat::R8G8B8A8_Unorm,
		              bool hasDepth = false);
		explicit RenderTexture(const Image& image, bool hasDepth = false);
		explicit RenderTexture(const Grid<float>& grid, bool hasDepth = false);
		explicit RenderTexture(const Grid<Float2>& grid, bool hasDepth = false);
		explicit RenderTexture(const Grid<Float4>& grid, bool hasDepth = false);

		RenderTexture(const RenderTexture&) = default;
		RenderTexture& operator=(const RenderTexture&) = default;
		~RenderTexture() override;

		// Clears to the colour, and the depth buffer (if any) to 0.
		const RenderTexture& clear(const ColorF& color) const;

		// Read-backs; the target takes the texture's size. The format must match (8-bit RGBA for an Image,
		// R32_Float, R32G32_Float, R32G32B32A32_Float for the grids).
		void readAsImage(Image& image) const;
		void read(Grid<float>& grid) const;
		void read(Grid<Float2>& grid) const;
		void read(Grid<Float4>& grid) const;

	protected:
		// For MSRenderTexture.
		explicit RenderTexture(Render, TextureID id);
	};
}
