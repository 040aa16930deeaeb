/*
 * Gives a program GPU textures it can load, query and draw, either directly or through shapes made
 * from them. Public constructors take images, files, emoji or icons, and protected ones serve the
 * derived dynamic and render textures; whichever is used, the AssetHandle base stands for the
 * result by id. The draw family goes to the 2D renderer at once. The region, scaling, rotating and
 * rounding methods draw nothing: they return a value that holds its own Texture and is drawn
 * later, so it keeps the texture in use until it goes away.
 */
#pragma once
// The program's handle to a GPU texture owned by the texture component. Copies share the texture; the last copy
// gives it back. Id 0 is the null texture, which stays usable (a 16 x 16 opaque yellow texture on the GPU back end).
#include "Array.hpp"
#include "AssetHandle.hpp"
#include "Color.hpp"
#include "FilePath.hpp"
#include "FloatRect.hpp"
#include "Image.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "Rect.hpp"
#include "TextureDesc.hpp"
#include "TextureFormat.hpp"

namespace zlv
{
	// Declarations are enough here because these types appear only as return types and reference
	// parameters. TextureRegion, TexturedQuad and TexturedRoundRect hold a Texture by value, so
	// their headers include this one and cannot be included back; code that uses a returned value
	// needs the matching header.
	class Texture;
	struct TextureRegion;
	struct TexturedQuad;
	struct TexturedRoundRect;
	struct Emoji;
	struct Icon;

	// A specialisation must be declared before anything uses the template for that type, so this
	// stands ahead of the class that derives from AssetHandle<Texture>.
	template <>
	struct AssetTraits<Texture>
	{
		static constexpr StringView Name = U"Texture";
		static void ReleaseID(AssetID<AssetHandle<Texture>> id) noexcept;
	};

	using TextureID = AssetID<AssetHandle<Texture>>;

	// Texture kinds of the texture component.
	enum class TextureType : uint8
	{
		Default = 0,
		Dynamic = 1,
		Render = 2,
		MSRender = 3,
	};

	class Texture : public AssetHandle<Texture>
	{
	public:
		// The null texture; the engine must exist.
		Texture();

		explicit Texture(const Image& image, TextureDesc desc = TextureDesc::Unmipped);
		// The caller supplies the smaller levels instead of having them generated, and has to
		// choose the description because there is no default.
		Texture(const Image& image, const Array<Image>& mipmaps, TextureDesc desc);
		explicit Texture(FilePathView path, TextureDesc desc = TextureDesc::Unmipped);
		Texture(FilePathView rgb, FilePathView alpha, TextureDesc desc = TextureDesc::Unmipped);
		Texture(const Color& rgb, FilePathView alpha, TextureDesc desc = TextureDesc::Unmipped);
		// Need the font component's glyph images.
		explicit Texture(const Emoji& emoji, TextureDesc desc = TextureDesc::Mipped);
		// Both glyph forms default to Mipped, unlike the image and file forms, which make a single
		// level unless told otherwise.
		Texture(const Icon& icon, int32 size, TextureDesc desc = TextureDesc::Mipped);

		// Declaring the copy operations suppresses the implicit moves, so std::move on a Texture
		// still copies the handle.
		Texture(const Texture&) = default;
		Texture& operator=(const Texture&) = default;
		~Texture() override;

		[[nodiscard]] int32 width() const;
		[[nodiscard]] int32 height() const;
		[[nodiscard]] Point size() const;
		[[nodiscard]] bool isMipped() const;
		[[nodiscard]] bool isSDF() const;
		[[nodiscard]] bool srgbSampling() const;
		[[nodiscard]] bool hasDepth() const;

		// Whole-number arguments give a Rect and floating-point ones a RectF; both arguments must
		// be of the same kind for the overload to be clear.
		[[nodiscard]] Rect region(int32 x, int32 y) const;
		[[nodiscard]] Rect region(Point pos = Point{0, 0}) const;
		[[nodiscard]] RectF region(double x, double y) const;
		[[nodiscard]] RectF region(Vec2 pos) const;
		[[nodiscard]] RectF regionAt(double x, double y) const;
		[[nodiscard]] RectF regionAt(Vec2 pos) const;

		// Drawing through the 2D renderer; each returns the rectangle it covered.
		RectF draw(const ColorF& diffuse = Palette::White) const;
		// The corner colours run clockwise from the top left, so the bottom right comes before the
		// bottom left.
		RectF draw(const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		           const ColorF& bottomLeft) const;
		RectF draw(double x, double y, const ColorF& diffuse = Palette::White) const;
		RectF draw(double x, double y, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		           const ColorF& bottomLeft) const;
		RectF draw(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
		RectF draw(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		           const ColorF& bottomLeft) const;
		RectF drawAt(double x, double y, const ColorF& diffuse = Palette::White) const;
		RectF drawAt(double x, double y, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		             const ColorF& bottomLeft) const;
		RectF drawAt(const Vec2& pos, const ColorF& diffuse = Palette::White) const;
		RectF drawAt(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
		             const ColorF& bottomLeft) const;
		RectF drawClipped(double x, double y, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;
		RectF drawClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;
		RectF drawAtClipped(double x, double y, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;
		RectF drawAtClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse = Palette::White) const;

		// Regions of the texture.
		[[nodiscard]] TextureRegion operator()(double x, double y, double w, double h) const;
		[[nodiscard]] TextureRegion operator()(const Vec2& pos, double w, double h) const;
		[[nodiscard]] TextureRegion operator()(double x, double y, const Vec2& size) const;
		[[nodiscard]] TextureRegion operator()(const Vec2& pos, const Vec2& size) const;
		[[nodiscard]] TextureRegion operator()(double x, double y, double size) const;
		[[nodiscard]] TextureRegion operator()(const RectF& rect) const;
		// Takes a width and height, while TextureRegion::uvRect stores edges: uv(0.5, 0, 0.5, 1)
		// is the right half, with edges 0.5, 0, 1, 1.
		[[nodiscard]] TextureRegion uv(double u, double v, double w, double h) const;
		[[nodiscard]] TextureRegion uv(const RectF& rect) const;
		// Works through the coordinates, not the pixels: left and right are swapped, so the whole
		// texture becomes 1, 0, 0, 1.
		[[nodiscard]] TextureRegion mirrored() const;
		[[nodiscard]] TextureRegion mirrored(bool doMirror) const;
		[[nodiscard]] TextureRegion flipped() const;
		[[nodiscard]] TextureRegion flipped(bool doFlip) const;
		[[nodiscard]] TextureRegion scaled(double s) const;
		[[nodiscard]] TextureRegion scaled(double sx, double sy) const;
		[[nodiscard]] TextureRegion scaled(Vec2 s) const;
		// The longer side becomes size and the other keeps the proportion: 200 x 100 with size 50
		// gives 50 x 25, where TextureRegion::resized would give 50 x 50.
		[[nodiscard]] TextureRegion resized(double size) const;
		[[nodiscard]] TextureRegion resized(double width, double height) const;
		[[nodiscard]] TextureRegion resized(Vec2 size) const;
		// Repeats rely on coordinates beyond 1, so they show up as tiles only while the sampler's
		// address mode is Repeat.
		[[nodiscard]] TextureRegion repeated(double xRepeat, double yRepeat) const;
		[[nodiscard]] TextureRegion repeated(Vec2 _repeat) const;
		[[nodiscard]] TextureRegion mapped(double width, double height) const;
		[[nodiscard]] TextureRegion mapped(Vec2 size) const;
		// AllowScaleUp matters only when the texture is smaller than the target: 100 x 50 fitted
		// into 300 x 300 gives 300 x 150 with Yes and stays 100 x 50 with No.
		[[nodiscard]] TextureRegion fitted(double width, double height, AllowScaleUp allowScaleUp = AllowScaleUp::Yes) const;
		[[nodiscard]] TextureRegion fitted(const Vec2& size, AllowScaleUp allowScaleUp = AllowScaleUp::Yes) const;
		[[nodiscard]] TexturedQuad rotated(double angle) const;
		[[nodiscard]] TexturedQuad rotatedAt(double x, double y, double angle) const;
		[[nodiscard]] TexturedQuad rotatedAt(const Vec2& pos, double angle) const;
		[[nodiscard]] TexturedRoundRect rounded(double r) const;
		[[nodiscard]] TexturedRoundRect rounded(double x, double y, double w, double h, double r) const;

	protected:
		// Empty tags that select the protected constructors; being protected themselves, they can
		// be named only by Texture and classes derived from it.
		struct Dynamic
		{
		};

		struct Render
		{
		};

		// For DynamicTexture: a dynamic texture filled with a colour, or from pixel data (null leaves the contents to
		// the graphics API).
		Texture(Dynamic, const Point& size, const ColorF& color, const TextureFormat& format, TextureDesc desc);
		// The pointer is untyped, so size, stride and format are the only description of the
		// memory and must match it.
		Texture(Dynamic, const Point& size, const void* pixels, uint32 stride, const TextureFormat& format,
		        TextureDesc desc);

		// For RenderTexture and MSRenderTexture: wraps an id the component returned and reports the creation.
		Texture(Render, TextureID id);
	};
}
