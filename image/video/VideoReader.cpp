#include "zlv/VideoReader.hpp"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#include <opencv2/videoio.hpp>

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
			catch (const cv::Exception&)
			{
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
			m_nextIndex = 0;
			m_endOfStream = false;
			m_stop = false;
			m_bufferedIndex = -1;
			m_frameMat = cv::Mat{};
			m_takenMat = cv::Mat{};
			m_ready = false;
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
			m_condition.wait(lock, [this] { return m_ready; });
			if (wanted != m_bufferedIndex)
			{
				// When the reader has just failed on this very frame, the stream has ended before it: moving the
				// decoder there again would only fail again.
				if (not (m_endOfStream && (m_nextIndex == wanted)))
				{
					m_nextIndex = wanted;
					seek(wanted);
					m_endOfStream = false;
					m_ready = false;
					lock.unlock();
					m_condition.notify_all();
					lock.lock();
					m_condition.wait(lock, [this] { return m_ready; });
				}
				// The stream ended before the announced frame count: there is no frame to hand out, and the
				// buffer holds an older one.
				if (wanted != m_bufferedIndex)
				{
					return false;
				}
			}
			// The caller takes the decoded frame, and the reader decodes the next one into the pixels of the frame
			// taken before, while this thread turns the taken one into RGBA.
			std::swap(m_takenMat, m_frameMat);
			m_ready = false;
			lock.unlock();
			m_condition.notify_all();
			if (not toImage(m_takenMat, image))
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
		cv::VideoCapture m_capture;
		int32 m_nextIndex = 0;
		bool m_endOfStream = false;
		bool m_stop = false;
		int32 m_bufferedIndex = -1;
		// The frame decoded ahead (the reader's), and the one the caller took last (only readFrame's).
		cv::Mat m_frameMat;
		cv::Mat m_takenMat;
		bool m_ready = false;
		VideoReaderInfo m_info;

		void seek(const int32 index)
		{
			try
			{
				m_capture.set(cv::CAP_PROP_POS_FRAMES, static_cast<double>(index));
			}
			catch (const cv::Exception&)
			{
				// The next grab reports whether the decoder can go on.
			}
		}

		// Decodes the next frame into the buffer; false at the end of the stream or on a broken frame.
		bool decodeNext()
		{
			try
			{
				if (not m_capture.grab())
				{
					return false;
				}
				m_capture.retrieve(m_frameMat);
				if (m_frameMat.empty() || (m_frameMat.channels() != 3))
				{
					return false;
				}
				if (m_frameMat.depth() != CV_8U)
				{
					// Frames of other depths are brought to 8 bits per channel.
					cv::Mat bytes;
					m_frameMat.convertTo(bytes, CV_8U);
					m_frameMat = bytes;
				}
				// A frame no image can hold counts as a broken one, so that the caller never meets it.
				constexpr int MaxSide = static_cast<int>(Image::MaxSide);
				return (m_frameMat.cols <= MaxSide) && (m_frameMat.rows <= MaxSide);
			}
			catch (const cv::Exception&)
			{
				return false;
			}
		}

		// The opaque RGBA image of the 8-bit BGR frame, written straight into the image's pixels. An image of
		// another size is replaced only once the new one exists, so that a failure leaves it as it was.
		[[nodiscard]] static bool toImage(const cv::Mat& bgr, Image& image)
		{
			try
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
				cv::Mat rgba(bgr.rows, bgr.cols, CV_8UC4, image.data(), image.stride());
				cv::cvtColor(bgr, rgba, cv::COLOR_BGR2RGBA);
				return true;
			}
			catch (const cv::Exception&)
			{
				return false;
			}
		}

		void run()
		{
			std::unique_lock lock{m_mutex};
			for (;;)
			{
				// Decoding holds the mutex: a consumer that asks meanwhile waits for this frame.
				if (not m_endOfStream)
				{
					if (decodeNext())
					{
						m_bufferedIndex = m_nextIndex;
						++m_nextIndex;
					}
					else
					{
						m_endOfStream = true;
					}
				}
				m_ready = true;
				lock.unlock();
				m_condition.notify_all();
				lock.lock();
				m_condition.wait(lock, [this] { return m_stop || (not m_ready); });
				if (m_stop)
				{
					return;
				}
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
