#pragma once
// Reads a video file frame by frame into images. A reader thread of its own always decodes one frame ahead, so
// a caller reading frames in order finds the next one ready. Copies of a reader share one file and position.
#include <memory>
#include "Common.hpp"
#include "FilePath.hpp"
#include "Image.hpp"

namespace zlv
{
	class VideoReader
	{
	public:
		// Nothing open.
		VideoReader();

		// Closes what was open first. A file that cannot be decoded gives false; embedded resources are not read.
		bool open(FilePathView path);
		[[nodiscard]] bool isOpen() const;

		// The frame at the current index into `image`, then the index moves on. False past the last frame and
		// when the stream ends early; `image` is then left as it was.
		bool readFrame(Image& image);

		// The index of the frame the next read hands out.
		[[nodiscard]] size_t getCurrentFrameIndex() const;
		// At most the frame count; the decoder moves there at the next read.
		void setCurrentFrameIndex(size_t index);

		// As the file announces it.
		[[nodiscard]] size_t frameCount() const;
		// 1 / fps, or 1/30 s when the file gives no frame rate.
		[[nodiscard]] double frameDurationSec() const;
		[[nodiscard]] double lengthSec() const;

		class VideoReaderDetail;

	private:
		std::shared_ptr<VideoReaderDetail> pImpl;
	};
}
