/*
 * Plays a video as a texture: a playback time in seconds picks a frame, the reader decodes it into
 * an image, and the image goes into one of two textures while the other is drawn. Once a file is
 * loaded, frames are read and the textures change roles only in update, which advance and reset
 * call after setting the time; setPosSec sets the time alone. The state sits behind a shared
 * pointer, so const members can change it. The size, region and draw members forward to whichever
 * texture is in front at the call.
 */
#include "zlv/VideoTexture.hpp"

#include <algorithm>
#include <cmath>
#include "zlv/DynamicTexture.hpp"
#include "zlv/TextureFormat.hpp"
#include "zlv/TextureRegion.hpp"
#include "zlv/TexturedQuad.hpp"
#include "zlv/TexturedRoundRect.hpp"
#include "zlv/VideoReader.hpp"

namespace zlv
{
	class VideoTexture::VideoTextureDetail
	{
	public:
		// Its current index is the next frame to read, so update takes that index minus one as the
		// frame in hand; no separate record is kept.
		VideoReader reader;
		bool loop = false;
		bool sRGB = false;
		// Seconds, not a frame number: the frame is worked out from it at each update, so playback
		// follows time even when frames are skipped.
		double position = 0.0;
		// The frame read last.
		Image frame;
		// The texture that is drawn; the other one receives the next frame.
		size_t front = 0;
		// The second one stays empty until update first needs it.
		DynamicTexture textures[2];
		// Set when the frame read last found its texture busy; a later update at the same frame
		// tries the upload again without decoding.
		bool uploadPending = false;

		// Runs once, on fresh state. If the open fails nothing else is set, so the reader stays
		// closed and advance and reset do nothing.
		bool load(const FilePathView path, const bool loopPlayback, const TextureDesc desc)
		{
			if (not reader.open(path))
			{
				return false;
			}
			loop = loopPlayback;
			// Only the sRGB choice is taken from the descriptor; newTexture creates every texture
			// unmipped whatever else it asks for.
			sRGB = IsSRGB(desc);
			// An unreadable first frame leaves the image empty, and with it the texture.
			(void)reader.readFrame(frame);
			textures[front] = newTexture();
			return true;
		}

		// Shows the frame at the position. `wait`: the upload may wait for the GPU to let go of the texture.
		void update(const bool wait)
		{
			const int32 shown = frameAt(position);
			// After frame 0 is read the reader's index is 1, so frame 0 is in hand. A failed read
			// leaves the index alone, so the next update tries that frame again. Without frames
			// this is -1, which equals frameAt's answer, and nothing is read.
			const int32 inHand = static_cast<int32>(static_cast<int64>(reader.getCurrentFrameIndex())) - 1;
			DynamicTexture& back = textures[1 - front];
			if (shown == inHand)
			{
				// At 60 updates a second a 30 fps video asks for the same frame about twice; the
				// repeat costs nothing unless an upload is still owed.
				if (not uploadPending)
				{
					return;
				}
				if (back)
				{
					// Still busy: the front texture stays as it is and the flag stays set for the
					// next update.
					if (not back.fillIfNotBusy(frame))
					{
						return;
					}
				}
				else
				{
					back = newTexture();
				}
				uploadPending = false;
				// The roles change only after the upload, so a half-finished or stale texture is
				// never brought to the front here.
				front = 1 - front;
				return;
			}

			// The frame after the one in hand waits in the reader's look-ahead buffer; only other jumps move it.
			if (shown != (inHand + 1))
			{
				// Must come before readFrame, which hands out the frame at this index and then
				// steps it. Going from frame 5 to 8, or from the last back to 0 in a loop, passes
				// here; going from 5 to 6 does not.
				reader.setCurrentFrameIndex(static_cast<size_t>(static_cast<int64>(shown)));
			}
			(void)reader.readFrame(frame);
			// A texture created from the frame already holds it, so there is no upload that could
			// find it busy.
			if (not back)
			{
				back = newTexture();
				front = 1 - front;
			}
			else if (wait)
			{
				(void)back.fill(frame);
				// From here on, `back` refers to the texture in front.
				front = 1 - front;
			}
			else if (back.fillIfNotBusy(frame))
			{
				front = 1 - front;
			}
			else
			{
				// The old picture stays in front and the new frame stays in `frame`. If the time
				// reaches another frame before the retry, that one is read over it and this one is
				// never shown.
				uploadPending = true;
			}
		}

	private:
		// Both textures come from here, so they share one format and colours do not shift when the
		// roles change.
		[[nodiscard]] DynamicTexture newTexture() const
		{
			return DynamicTexture{frame, sRGB ? TextureFormat::R8G8B8A8_Unorm_SRGB : TextureFormat::R8G8B8A8_Unorm,
			                      TextureDesc::Unmipped};
		}

		// The index of the frame whose interval holds the time, at most the last frame (-1 with no frames).
		[[nodiscard]] int32 frameAt(const double seconds) const
		{
			// At 25 fps a frame lasts 0.04 s, so 0.1 s gives 2.5 and frame 2. With 100 frames, the
			// end at 4 s gives 100, which the limit below turns into 99.
			const double index = seconds / reader.frameDurationSec();
			const int64 last = static_cast<int64>(reader.frameCount()) - 1;
			// Truncated toward zero; a time out of the 32-bit range, or no number, cannot name a frame there.
			const double clamped = std::isnan(index) ? 0.0 : std::clamp(index, -2147483648.0, 2147483647.0);
			return static_cast<int32>(std::min(static_cast<int64>(clamped), last));
		}
	};

	// The state exists from the start, so members can be called on a texture with no file.
	VideoTexture::VideoTexture() : pImpl{std::make_shared<VideoTextureDetail>()} {}

	// The result of load is dropped; callers find out through isEmpty whether there is a picture.
	VideoTexture::VideoTexture(const FilePathView path, const Loop loop, const TextureDesc desc) : VideoTexture{}
	{
		pImpl->load(path, static_cast<bool>(loop), desc);
	}

	// Moves the time on and shows the matching frame without waiting for the GPU. A large step
	// skips frames: 0.1 s at 30 fps moves about three frames on, and those between are not
	// uploaded.
	void VideoTexture::advance(const double deltaTimeSec) const
	{
		VideoTextureDetail& d = *pImpl;
		if (not d.reader.isOpen())
		{
			return;
		}
		// Wrapping keeps the overshoot: in a 4 s loop, 3.97 + 0.05 becomes 0.02. Without looping
		// the time stops at the length, where frameAt keeps giving the last frame.
		d.position += deltaTimeSec;
		const double length = d.reader.lengthSec();
		if (d.position >= length)
		{
			// A file without frames has length 0, where the remainder would be no number.
			d.position = (d.loop && (length > 0.0)) ? std::fmod(d.position, length) : length;
		}
		d.update(false);
	}

	// Unlike advance, this may wait for the texture when it has to read the first frame again, so
	// the rewind need not be put off to a later update.
	void VideoTexture::reset() const
	{
		VideoTextureDetail& d = *pImpl;
		if (d.reader.isOpen())
		{
			d.position = 0.0;
			d.update(true);
		}
	}

	// The picture does not change until the next advance, which adds its own step to this time
	// first.
	void VideoTexture::setPosSec(const double posSec) const
	{
		VideoTextureDetail& d = *pImpl;
		const double length = d.reader.lengthSec();
		// The argument order matters: std::max returns its first argument when the comparison
		// fails, so a NaN becomes 0. With no open file the length is 0, and so is the result.
		d.position = (posSec > length) ? length : std::max(0.0, posSec);
	}

	// The time asked for, which can be ahead of the picture while an upload is pending.
	double VideoTexture::posSec() const
	{
		return pImpl->position;
	}

	double VideoTexture::lengthSec() const
	{
		return pImpl->reader.lengthSec();
	}

	bool VideoTexture::isLoop() const
	{
		return pImpl->loop;
	}

	// The reference names the texture in front now. After a later advance or reset the same object
	// may be the back one and receive other frames, so fetch it again after each.
	const Texture& VideoTexture::getTexture() const
	{
		return pImpl->textures[pImpl->front];
	}

	bool VideoTexture::isEmpty() const
	{
		return getTexture().isEmpty();
	}

	VideoTexture::operator bool() const
	{
		return not isEmpty();
	}

	// Puts in fresh state rather than null, so the members stay callable. The old reader and
	// textures go once no other owner holds the old state.
	void VideoTexture::release() const
	{
		pImpl = std::make_shared<VideoTextureDetail>();
	}

	void VideoTexture::swap(VideoTexture& other) noexcept
	{
		pImpl.swap(other.pImpl);
	}

	int32 VideoTexture::width() const
	{
		return getTexture().width();
	}

	int32 VideoTexture::height() const
	{
		return getTexture().height();
	}

	Point VideoTexture::size() const
	{
		return getTexture().size();
	}

	// Mipmaps requested in the constructor's descriptor have no effect on this, since the textures
	// are created unmipped.
	bool VideoTexture::isMipped() const
	{
		return getTexture().isMipped();
	}

	Rect VideoTexture::region(const int32 x, const int32 y) const
	{
		return getTexture().region(x, y);
	}

	Rect VideoTexture::region(const Point pos) const
	{
		return getTexture().region(pos);
	}

	RectF VideoTexture::region(const double x, const double y) const
	{
		return getTexture().region(x, y);
	}

	RectF VideoTexture::region(const Vec2 pos) const
	{
		return getTexture().region(pos);
	}

	RectF VideoTexture::regionAt(const double x, const double y) const
	{
		return getTexture().regionAt(x, y);
	}

	RectF VideoTexture::regionAt(const Vec2 pos) const
	{
		return getTexture().regionAt(pos);
	}

	// Drawing never moves playback: without calls to advance the same frame is drawn again.
	RectF VideoTexture::draw(const ColorF& diffuse) const
	{
		return getTexture().draw(diffuse);
	}

	RectF VideoTexture::draw(const ColorF& topLeft, const ColorF& topRight, const ColorF& bottomRight,
	                         const ColorF& bottomLeft) const
	{
		return getTexture().draw(topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF VideoTexture::draw(const double x, const double y, const ColorF& diffuse) const
	{
		return getTexture().draw(x, y, diffuse);
	}

	RectF VideoTexture::draw(const double x, const double y, const ColorF& topLeft, const ColorF& topRight,
	                         const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return getTexture().draw(x, y, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF VideoTexture::draw(const Vec2& pos, const ColorF& diffuse) const
	{
		return getTexture().draw(pos, diffuse);
	}

	RectF VideoTexture::draw(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight,
	                         const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return getTexture().draw(pos, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF VideoTexture::drawAt(const double x, const double y, const ColorF& diffuse) const
	{
		return getTexture().drawAt(x, y, diffuse);
	}

	RectF VideoTexture::drawAt(const double x, const double y, const ColorF& topLeft, const ColorF& topRight,
	                           const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return getTexture().drawAt(x, y, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF VideoTexture::drawAt(const Vec2& pos, const ColorF& diffuse) const
	{
		return getTexture().drawAt(pos, diffuse);
	}

	RectF VideoTexture::drawAt(const Vec2& pos, const ColorF& topLeft, const ColorF& topRight,
	                           const ColorF& bottomRight, const ColorF& bottomLeft) const
	{
		return getTexture().drawAt(pos, topLeft, topRight, bottomRight, bottomLeft);
	}

	RectF VideoTexture::drawClipped(const double x, const double y, const RectF& clipRect,
	                                const ColorF& diffuse) const
	{
		return getTexture().drawClipped(x, y, clipRect, diffuse);
	}

	RectF VideoTexture::drawClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse) const
	{
		return getTexture().drawClipped(pos, clipRect, diffuse);
	}

	RectF VideoTexture::drawAtClipped(const double x, const double y, const RectF& clipRect,
	                                  const ColorF& diffuse) const
	{
		return getTexture().drawAtClipped(x, y, clipRect, diffuse);
	}

	RectF VideoTexture::drawAtClipped(const Vec2& pos, const RectF& clipRect, const ColorF& diffuse) const
	{
		return getTexture().drawAtClipped(pos, clipRect, diffuse);
	}

	// The front texture is picked when the region is made; nothing here redirects a region already
	// returned once the textures change roles. The same holds for the members below that return
	// regions, quads or rounded rectangles.
	TextureRegion VideoTexture::operator()(const double x, const double y, const double w, const double h) const
	{
		return getTexture()(x, y, w, h);
	}

	TextureRegion VideoTexture::operator()(const Vec2& pos, const double w, const double h) const
	{
		return getTexture()(pos, w, h);
	}

	TextureRegion VideoTexture::operator()(const double x, const double y, const Vec2& size) const
	{
		return getTexture()(x, y, size);
	}

	TextureRegion VideoTexture::operator()(const Vec2& pos, const Vec2& size) const
	{
		return getTexture()(pos, size);
	}

	TextureRegion VideoTexture::operator()(const double x, const double y, const double size) const
	{
		return getTexture()(x, y, size);
	}

	TextureRegion VideoTexture::operator()(const RectF& rect) const
	{
		return getTexture()(rect);
	}

	TextureRegion VideoTexture::uv(const double u, const double v, const double w, const double h) const
	{
		return getTexture().uv(u, v, w, h);
	}

	TextureRegion VideoTexture::uv(const RectF& rect) const
	{
		return getTexture().uv(rect);
	}

	TextureRegion VideoTexture::mirrored() const
	{
		return getTexture().mirrored();
	}

	TextureRegion VideoTexture::mirrored(const bool doMirror) const
	{
		return getTexture().mirrored(doMirror);
	}

	TextureRegion VideoTexture::flipped() const
	{
		return getTexture().flipped();
	}

	TextureRegion VideoTexture::flipped(const bool doFlip) const
	{
		return getTexture().flipped(doFlip);
	}

	TextureRegion VideoTexture::scaled(const double s) const
	{
		return getTexture().scaled(s);
	}

	TextureRegion VideoTexture::scaled(const double sx, const double sy) const
	{
		return getTexture().scaled(sx, sy);
	}

	TextureRegion VideoTexture::scaled(const Vec2 s) const
	{
		return getTexture().scaled(s);
	}

	TextureRegion VideoTexture::resized(const double size) const
	{
		return getTexture().resized(size);
	}

	TextureRegion VideoTexture::resized(const double width, const double height) const
	{
		return getTexture().resized(width, height);
	}

	TextureRegion VideoTexture::resized(const Vec2 size) const
	{
		return getTexture().resized(size);
	}

	TextureRegion VideoTexture::repeated(const double xRepeat, const double yRepeat) const
	{
		return getTexture().repeated(xRepeat, yRepeat);
	}

	TextureRegion VideoTexture::repeated(const Vec2 _repeat) const
	{
		return getTexture().repeated(_repeat);
	}

	TextureRegion VideoTexture::mapped(const double width, const double height) const
	{
		return getTexture().mapped(width, height);
	}

	TextureRegion VideoTexture::mapped(const Vec2 size) const
	{
		return getTexture().mapped(size);
	}

	TextureRegion VideoTexture::fitted(const double width, const double height, const AllowScaleUp allowScaleUp) const
	{
		return getTexture().fitted(width, height, allowScaleUp);
	}

	TextureRegion VideoTexture::fitted(const Vec2& size, const AllowScaleUp allowScaleUp) const
	{
		return getTexture().fitted(size, allowScaleUp);
	}

	TexturedQuad VideoTexture::rotated(const double angle) const
	{
		return getTexture().rotated(angle);
	}

	TexturedQuad VideoTexture::rotatedAt(const double x, const double y, const double angle) const
	{
		return getTexture().rotatedAt(x, y, angle);
	}

	TexturedQuad VideoTexture::rotatedAt(const Vec2& pos, const double angle) const
	{
		return getTexture().rotatedAt(pos, angle);
	}

	TexturedRoundRect VideoTexture::rounded(const double r) const
	{
		return getTexture().rounded(r);
	}

	TexturedRoundRect VideoTexture::rounded(const double x, const double y, const double w, const double h,
	                                        const double r) const
	{
		return getTexture().rounded(x, y, w, h, r);
	}
}
