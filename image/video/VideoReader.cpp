#include "zlv/VideoReader.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>

#include "image/ImageMat.hpp"
#include "image/video/BGRToRGBA.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/Format.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	namespace
	{
		constexpr double ClosedFPS = 30.0;

		// What the consumer knows about the open file; only the consumer's thread touches it.
		struct VideoReaderInfo
		{
			FilePath path;
			Point resolution{0, 0};
			double fps = ClosedFPS;
			// The frame the next read hands out.
			int32 currentFrameIndex = 0;
			size_t frameCount = 0;
			bool isOpen = false;
		};

		// A regular file only: a FIFO or a device would block the open, and anything else is no video file.
		[[nodiscard]] bool IsRegularFile(const std::string& path)
		{
			std::error_code error;
			return std::filesystem::is_regular_file(std::filesystem::path{path}, error);
		}

		// The 8-bit BGR frame into the image's pixels, which has the frame's size.
		void BGRToRGBA(const cv::Mat& bgr, Image& image) noexcept
		{
			if (bgr.isContinuous())
			{
				// The image's rows follow each other without gaps too: one run for the whole frame.
				detail::BGRToOpaqueRGBA(bgr.ptr<uint8>(0), image.dataAsUint8(), image.num_pixels());
				return;
			}
			for (int y = 0; y < bgr.rows; ++y)
			{
				detail::BGRToOpaqueRGBA(bgr.ptr<uint8>(y), image.dataAsUint8() + (static_cast<size_t>(y) * image.stride()),
				                        static_cast<size_t>(bgr.cols));
			}
		}

		[[nodiscard]] int32 IntegerProperty(const cv::VideoCapture& capture, const int property)
		{
			const double value = capture.get(property);
			// NaN and values beyond int32 are no sizes or counts.
			if (not (std::abs(value) < 2147483647.0))
			{
				return 0;
			}
			return static_cast<int32>(value);
		}
	}

	class VideoReader::VideoReaderDetail
	{
	public:
		VideoReaderDetail() = default;
		VideoReaderDetail(const VideoReaderDetail&) = delete;
		VideoReaderDetail& operator=(const VideoReaderDetail&) = delete;

		~VideoReaderDetail()
		{
			close();
		}

		bool open(const FilePathView path)
		{
			close();
			if (path.empty() || FileSystem::IsResourcePath(path))
			{
				return false;
			}
			// The absolute path: FFmpeg would take a relative name such as "http:x" or "pipe:0" for a protocol.
			const std::string systemPath = TextCodec::ToSystem(FileSystem::FullPath(path));
			if (not IsRegularFile(systemPath))
			{
				return false;
			}
			try
			{
				// FFmpeg only: other back ends read a name as a GStreamer pipeline or as an image-sequence pattern.
				if (not m_capture.open(systemPath, cv::CAP_FFMPEG))
				{
					m_capture.release();
					return false;
				}
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
				m_capture.release();
				return false;
			}

			const Point resolution{IntegerProperty(m_capture, cv::CAP_PROP_FRAME_WIDTH),
			                       IntegerProperty(m_capture, cv::CAP_PROP_FRAME_HEIGHT)};
			// An unknown count can read as negative; it is no count of frames.
			const int32 frameCount = std::max(0, IntegerProperty(m_capture, cv::CAP_PROP_FRAME_COUNT));
			const double fps = m_capture.get(cv::CAP_PROP_FPS);

			m_info.path = FileSystem::FullPath(path);
			m_info.resolution = resolution;
			m_info.fps = fps;
			m_info.currentFrameIndex = 0;
			m_info.frameCount = static_cast<size_t>(frameCount);
			m_info.isOpen = true;

			ZLV_LOG_INFO(Fmt(U"ℹ️ VideoReader: file `{0}` opened (resolution: {1}, fps: {2}, frameCount: {3})", path,
			                 resolution, fps, frameCount));

			m_thread = std::thread{[this] { run(); }};
			return true;
		}

		void close()
		{
			if (m_thread.joinable())
			{
				{
					const std::lock_guard lock{m_mutex};
					m_stop = true;
				}
				m_condition.notify_all();
				m_thread.join();
			}
			m_capture.release();
			m_capture = cv::VideoCapture{};
			m_stop = false;
			m_nextIndex = 0;
			m_queue = FrameQueue{};
			m_slots = {};
			m_endOfStream = false;
			m_endIndex = -1;
			m_seekPending = false;
			m_seekTo = 0;
			m_generation = 0;
			m_mats = {};
			m_info = VideoReaderInfo{};
		}

		bool readFrame(Image& image)
		{
			if (not (static_cast<int64>(m_info.currentFrameIndex) < static_cast<int64>(m_info.frameCount)))
			{
				return false;
			}
			const int32 wanted = m_info.currentFrameIndex;
			std::unique_lock lock{m_mutex};
			for (;;)
			{
				// Decoded frames before the wanted one are passed over rather than decoded again after a seek.
				bool freed = false;
				while ((not m_queue.empty()) && (m_queue.front().index < wanted))
				{
					m_slots[m_queue.front().slot] = Slot::Free;
					m_queue.pop();
					freed = true;
				}
				if (freed)
				{
					m_condition.notify_all();
				}
				if ((not m_queue.empty()) && (m_queue.front().index == wanted))
				{
					break;
				}
				if (not m_seekPending)
				{
					// The stream ended before the announced frame count at this very frame: moving the decoder
					// there again would only fail again, and no older frame is handed out instead.
					if (m_endOfStream && (m_endIndex == wanted))
					{
						return false;
					}
					// Anything but the frame the reader is decoding now means moving the decoder.
					if ((not m_queue.empty()) || m_endOfStream || (m_nextIndex != wanted))
					{
						requestSeek(wanted);
						m_condition.notify_all();
					}
				}
				else if (m_seekTo != wanted)
				{
					requestSeek(wanted);
					m_condition.notify_all();
				}
				m_condition.wait(lock);
			}
			// The matrix is lent to this thread while it turns the frame into RGBA; the reader goes on decoding
			// into the other one meanwhile.
			const size_t slot = m_queue.front().slot;
			m_queue.pop();
			m_slots[slot] = Slot::Lent;
			lock.unlock();
			bool converted = false;
			try
			{
				converted = toImage(m_mats[slot], image);
			}
			catch (...)
			{
				// Handed back however the conversion ends, so that the reader never waits for a matrix nobody holds.
				giveBack(lock, slot);
				throw;
			}
			giveBack(lock, slot);
			if (not converted)
			{
				return false;
			}
			++m_info.currentFrameIndex;
			return true;
		}

		[[nodiscard]] const VideoReaderInfo& info() const noexcept
		{
			return m_info;
		}

		void setCurrentFrameIndex(const size_t index) noexcept
		{
			m_info.currentFrameIndex = static_cast<int32>(std::min(m_info.frameCount, index));
		}

	private:
		std::mutex m_mutex;
		std::condition_variable m_condition;
		std::thread m_thread;
		// While the reader thread runs, only it uses the capture.
		cv::VideoCapture m_capture;
		// The rest up to m_mats is shared under the mutex.
		bool m_stop = false;
		// The frame the reader decodes now, or next.
		int32 m_nextIndex = 0;

		// Two BGR matrices: while readFrame converts the frame in one, the reader retrieves the next into the
		// other, so neither side waits for the other as long as the caller keeps up. More matrices would only
		// spread OpenCV's copy out of the decoder over memory that has left the caches.
		static constexpr size_t SlotCount = 2;
		enum class Slot : uint8
		{
			Free,
			// The reader retrieves into it, outside the mutex.
			Filling,
			// A decoded frame waiting in the queue.
			Ready,
			// readFrame converts it, outside the mutex.
			Lent,
		};
		std::array<Slot, SlotCount> m_slots{};

		// The decoded frames waiting for the caller, oldest first, with their matrices.
		struct QueuedFrame
		{
			int32 index = 0;
			size_t slot = 0;
		};
		class FrameQueue
		{
		public:
			[[nodiscard]] bool empty() const noexcept { return (m_size == 0); }
			[[nodiscard]] const QueuedFrame& front() const noexcept { return m_frames[m_first]; }
			void push(const QueuedFrame frame) noexcept
			{
				m_frames[(m_first + m_size) % SlotCount] = frame;
				++m_size;
			}
			void pop() noexcept
			{
				m_first = (m_first + 1) % SlotCount;
				--m_size;
			}

		private:
			std::array<QueuedFrame, SlotCount> m_frames{};
			size_t m_first = 0;
			size_t m_size = 0;
		};
		FrameQueue m_queue;

		// The frame at which decoding failed last: the end of the stream or a broken frame.
		bool m_endOfStream = false;
		int32 m_endIndex = -1;
		// A move of the decoder the caller asks for; the reader drops frames of an older generation.
		bool m_seekPending = false;
		int32 m_seekTo = 0;
		uint64 m_generation = 0;
		// Written only by the reader while Filling, read only by readFrame while Lent.
		std::array<cv::Mat, SlotCount> m_mats;
		// Only the caller's.
		VideoReaderInfo m_info;

		// The lent matrix goes back to the reader.
		void giveBack(std::unique_lock<std::mutex>& lock, const size_t slot)
		{
			lock.lock();
			m_slots[slot] = Slot::Free;
			lock.unlock();
			m_condition.notify_all();
		}

		// Under the mutex. Queued frames are dropped; a matrix being filled is dropped by the reader itself.
		void requestSeek(const int32 index) noexcept
		{
			m_seekPending = true;
			m_seekTo = index;
			++m_generation;
			while (not m_queue.empty())
			{
				m_slots[m_queue.front().slot] = Slot::Free;
				m_queue.pop();
			}
			m_endOfStream = false;
		}

		// Under the mutex: a matrix neither queued, lent nor being filled, or SlotCount.
		[[nodiscard]] size_t freeSlot() const noexcept
		{
			for (size_t i = 0; i < SlotCount; ++i)
			{
				if (m_slots[i] == Slot::Free)
				{
					return i;
				}
			}
			return SlotCount;
		}

		void seek(const int32 index)
		{
			try
			{
				m_capture.set(cv::CAP_PROP_POS_FRAMES, static_cast<double>(index));
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
				// The next grab reports whether the decoder can go on.
			}
		}

		// Decodes the next frame inside the capture; false at the end of the stream or on a broken frame.
		bool grabNext()
		{
			try
			{
				return m_capture.grab();
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
				return false;
			}
		}

		// The grabbed frame into the matrix; false for a broken frame.
		bool retrieveGrabbed(cv::Mat& mat)
		{
			try
			{
				m_capture.retrieve(mat);
				if (mat.empty() || (mat.channels() != 3))
				{
					return false;
				}
				if (mat.depth() != CV_8U)
				{
					// Frames of other depths are brought to 8 bits per channel.
					cv::Mat bytes;
					mat.convertTo(bytes, CV_8U);
					mat = bytes;
				}
				// A frame no image can hold counts as a broken one, so that the caller never meets it.
				constexpr int MaxSide = static_cast<int>(Image::MaxSide);
				return (mat.cols <= MaxSide) && (mat.rows <= MaxSide);
			}
			catch (const std::exception& error)
			{
				if (not detail::IsOpenCVException(error))
				{
					throw;
				}
				return false;
			}
		}

		// The opaque RGBA image of the 8-bit BGR frame, written straight into the image's pixels. An image of
		// another size is replaced only once the new one exists, so that a failure leaves it as it was.
		[[nodiscard]] static bool toImage(const cv::Mat& bgr, Image& image)
		{
			const Point size{bgr.cols, bgr.rows};
			if (image.size() != size)
			{
				Image resized{size};
				if (resized.size() != size)
				{
					return false;
				}
				image.swap(resized);
			}
			BGRToRGBA(bgr, image);
			return true;
		}

		void run()
		{
			std::unique_lock lock{m_mutex};
			for (;;)
			{
				// After a failed frame nothing more is decoded until the caller moves the decoder.
				m_condition.wait(lock, [this] { return m_stop || m_seekPending || (not m_endOfStream); });
				if (m_stop)
				{
					return;
				}
				const bool seeking = m_seekPending;
				if (seeking)
				{
					m_seekPending = false;
					m_nextIndex = m_seekTo;
				}
				const uint64 generation = m_generation;
				const int32 index = m_nextIndex;
				// Decoding runs outside the mutex, while the caller takes and converts frames.
				lock.unlock();
				if (seeking)
				{
					seek(index);
				}
				bool decoded = grabNext();
				lock.lock();
				size_t slot = SlotCount;
				if (decoded)
				{
					// The grabbed frame waits inside the capture until a matrix is free for it.
					m_condition.wait(lock, [&]
					                 { return m_stop || (generation != m_generation) || (freeSlot() < SlotCount); });
					if (m_stop)
					{
						return;
					}
					if (generation != m_generation)
					{
						// The caller has moved the decoder since: this frame is nobody's.
						continue;
					}
					slot = freeSlot();
					m_slots[slot] = Slot::Filling;
					lock.unlock();
					decoded = retrieveGrabbed(m_mats[slot]);
					lock.lock();
					m_slots[slot] = Slot::Free;
				}
				if (m_stop)
				{
					return;
				}
				if (generation != m_generation)
				{
					continue;
				}
				if (decoded)
				{
					m_slots[slot] = Slot::Ready;
					m_queue.push(QueuedFrame{index, slot});
					m_nextIndex = index + 1;
				}
				else
				{
					m_endOfStream = true;
					m_endIndex = index;
				}
				// The caller wakes to a free mutex.
				lock.unlock();
				m_condition.notify_all();
				lock.lock();
			}
		}
	};

	VideoReader::VideoReader() : pImpl{std::make_shared<VideoReaderDetail>()} {}

	bool VideoReader::open(const FilePathView path)
	{
		return pImpl->open(path);
	}

	bool VideoReader::isOpen() const
	{
		return pImpl->info().isOpen;
	}

	bool VideoReader::readFrame(Image& image)
	{
		return pImpl->readFrame(image);
	}

	size_t VideoReader::getCurrentFrameIndex() const
	{
		return static_cast<size_t>(static_cast<int64>(pImpl->info().currentFrameIndex));
	}

	void VideoReader::setCurrentFrameIndex(const size_t index)
	{
		pImpl->setCurrentFrameIndex(index);
	}

	size_t VideoReader::frameCount() const
	{
		return pImpl->info().frameCount;
	}

	double VideoReader::frameDurationSec() const
	{
		const double fps = pImpl->info().fps;
		// A rate that reads as 0 (or as no number) means the file does not say.
		return (fps > 0.0) ? (1.0 / fps) : (1.0 / 30.0);
	}

	double VideoReader::lengthSec() const
	{
		return static_cast<double>(frameCount()) * frameDurationSec();
	}
}
