#pragma once
// A video played as a texture: a play position in seconds picks the frame, which is read through a VideoReader
// and uploaded into one of two dynamic textures taking turns, so the one being drawn is never the one being
// filled. Copies share one video and one position.
#include <memory>
#include "Color.hpp"
#include "FilePath.hpp"
#include "FloatRect.hpp"
#include "Image.hpp"
#include "Loop.hpp"
#include "Palette.hpp"
#include "PointVector.hpp"
#include "Rect.hpp"
#include "Scene.hpp"
#include "Texture.hpp"
#include "TextureDesc.hpp"

namespace zlv
{
	struct TextureRegion;
	struct TexturedQuad;
	struct TexturedRoundRect;

	class VideoTexture
	{
	public:
		// Nothing loaded: draws as the null texture.
		VideoTexture();
		// Only whether the description asks for sRGB matters: a video texture has no mipmaps. A file that cannot be
		// read leaves the texture empty.
		explicit VideoTexture(FilePathView path, Loop loop = Loop::Yes, TextureDesc desc = TextureDesc::Unmipped);

		// Moves the position on and shows the frame there; uploads do not wait for the GPU.
		void advance(double deltaTimeSec = Scene::DeltaTime()) const;
		// Back to the first frame, uploaded at once.
		void reset() const;
		// The texture changes at the next advance.
		void setPosSec(double posSec) const;
		[[nodiscard]] double posSec() const;
		[[nodiscard]] double lengthSec() const;
		[[nodiscard]] bool isLoop() const;

		// The texture shown now.
		[[nodiscard]] const Texture& getTexture() const;
		[[nodiscard]] bool isEmpty() const;
		[[nodiscard]] explicit operator bool() const;

		// Empty again; the video closes when its last holder lets go.
		void release() const;
		void swap(VideoTexture& other) noexcept;

		// The members of the texture shown now.
		[[nodiscard]] int32 width() const;
		[[nodiscard]] int32 height() const;
		[[nodiscard]] Point size() const;
		[[nodiscard]] bool isMipped() const;

		[[nodiscard]] Rect region(int32 x, int32 y) const;
		[[nodiscard]] Rect region(Point pos = Point{0, 0}) const;
		[[nodiscard]] RectF region(double x, double y) const;
		[[nodiscard]] RectF region(Vec2 pos) const;
		[[nodiscard]] RectF regionAt(double x, double y) const;
		[[nodiscard]] RectF regionAt(Vec2 pos) const;

		RectF draw(const ColorF& diffuse = Palette::White) const;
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

		[[nodiscard]] TextureRegion operator()(double x, double y, double w, double h) const;
		[[nodiscard]] TextureRegion operator()(const Vec2& pos, double w, double h) const;
		[[nodiscard]] TextureRegion operator()(double x, double y, const Vec2& size) const;
		[[nodiscard]] TextureRegion operator()(const Vec2& pos, const Vec2& size) const;
		[[nodiscard]] TextureRegion operator()(double x, double y, double size) const;
		[[nodiscard]] TextureRegion operator()(const RectF& rect) const;
		[[nodiscard]] TextureRegion uv(double u, double v, double w, double h) const;
		[[nodiscard]] TextureRegion uv(const RectF& rect) const;
		[[nodiscard]] TextureRegion mirrored() const;
		[[nodiscard]] TextureRegion mirrored(bool doMirror) const;
		[[nodiscard]] TextureRegion flipped() const;
		[[nodiscard]] TextureRegion flipped(bool doFlip) const;
		[[nodiscard]] TextureRegion scaled(double s) const;
		[[nodiscard]] TextureRegion scaled(double sx, double sy) const;
		[[nodiscard]] TextureRegion scaled(Vec2 s) const;
		[[nodiscard]] TextureRegion resized(double size) const;
		[[nodiscard]] TextureRegion resized(double width, double height) const;
		[[nodiscard]] TextureRegion resized(Vec2 size) const;
		[[nodiscard]] TextureRegion repeated(double xRepeat, double yRepeat) const;
		[[nodiscard]] TextureRegion repeated(Vec2 _repeat) const;
		[[nodiscard]] TextureRegion mapped(double width, double height) const;
		[[nodiscard]] TextureRegion mapped(Vec2 size) const;
		[[nodiscard]] TextureRegion fitted(double width, double height, AllowScaleUp allowScaleUp = AllowScaleUp::Yes) const;
		[[nodiscard]] TextureRegion fitted(const Vec2& size, AllowScaleUp allowScaleUp = AllowScaleUp::Yes) const;
		[[nodiscard]] TexturedQuad rotated(double angle) const;
		[[nodiscard]] TexturedQuad rotatedAt(double x, double y, double angle) const;
		[[nodiscard]] TexturedQuad rotatedAt(const Vec2& pos, double angle) const;
		[[nodiscard]] TexturedRoundRect rounded(double r) const;
		[[nodiscard]] TexturedRoundRect rounded(double x, double y, double w, double h, double r) const;

		class VideoTextureDetail;

	private:
		// Mutable: release() is a playback member and const, like the others.
		mutable std::shared_ptr<VideoTextureDetail> pImpl;
	};
}
