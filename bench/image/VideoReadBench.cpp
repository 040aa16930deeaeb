// Reading 300 frames of a 1280 x 720 video: VideoReader (its thread decodes the next BGR frame while the caller's
// readFrame turns the one it took into an RGBA Image) against cv::VideoCapture read in a loop (BGR matrices, on
// the caller's thread), and against cv::VideoCapture followed by cv::cvtColor to RGBA into an Image. All three
// decode through the same FFmpeg back end with OpenCV's own thread settings. Each iteration opens the file and
// reads every frame; the caller does nothing else. The video is made by ffmpeg (H.264, 30 fps) on first use.
// The machine's load moves single runs a lot; take medians of interleaved repetitions:
//   taskset -c 0-1 zelvo_video_bench --benchmark_repetitions=15 --benchmark_enable_random_interleaving=true \
//                  --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <opencv2/core.hpp>
#include <opencv2/videoio.hpp>
#include <opencv2/imgproc.hpp>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "zlv/Image.hpp"
#include "zlv/TextCodec.hpp"
#include "zlv/VideoReader.hpp"

extern char** environ;

using namespace zlv;

namespace
{
	constexpr int Frames = 300;

	const std::string& VideoPath()
	{
		static const std::string path = [] {
			const std::string file = (std::filesystem::temp_directory_path() / "zelvo-bench-720p.mp4").string();
			if (not std::filesystem::exists(file))
			{
				std::vector<std::string> args{"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y",
				                              "-f", "lavfi", "-i", "testsrc2=s=1280x720:r=30:d=10",
				                              "-c:v", "libx264", "-preset", "medium", "-pix_fmt", "yuv420p", file};
				std::vector<char*> argv;
				for (auto& a : args)
				{
					argv.push_back(a.data());
				}
				argv.push_back(nullptr);
				pid_t pid = 0;
				int status = -1;
				if ((posix_spawnp(&pid, "ffmpeg", nullptr, nullptr, argv.data(), environ) != 0) ||
				    (waitpid(pid, &status, 0) != pid) || (status != 0))
				{
					std::fprintf(stderr, "ffmpeg could not make %s\n", file.c_str());
					std::exit(1);
				}
			}
			return file;
		}();
		return path;
	}

	void EngineVideoReader(benchmark::State& state)
	{
		const String path = TextCodec::FromUTF8(VideoPath());
		uint64 sum = 0;
		for (auto _ : state)
		{
			VideoReader reader;
			if (not reader.open(path) || (reader.frameCount() < size_t{Frames}))
			{
				state.SkipWithError("open failed");
				return;
			}
			Image frame;
			for (int i = 0; i < Frames; ++i)
			{
				if (not reader.readFrame(frame))
				{
					state.SkipWithError("read failed");
					return;
				}
				sum += frame[360][640].r;
			}
		}
		benchmark::DoNotOptimize(sum);
		state.counters["frames/s"] = benchmark::Counter(double(Frames), benchmark::Counter::kIsIterationInvariantRate);
	}

	void OpenCVVideoCapture(benchmark::State& state)
	{
		uint64 sum = 0;
		for (auto _ : state)
		{
			cv::VideoCapture capture;
			if (not capture.open(VideoPath(), cv::CAP_FFMPEG))
			{
				state.SkipWithError("open failed");
				return;
			}
			cv::Mat frame;
			for (int i = 0; i < Frames; ++i)
			{
				if (not capture.read(frame))
				{
					state.SkipWithError("read failed");
					return;
				}
				sum += frame.at<cv::Vec3b>(360, 640)[2];
			}
		}
		benchmark::DoNotOptimize(sum);
		state.counters["frames/s"] = benchmark::Counter(double(Frames), benchmark::Counter::kIsIterationInvariantRate);
	}

	void OpenCVVideoCaptureRGBA(benchmark::State& state)
	{
		uint64 sum = 0;
		for (auto _ : state)
		{
			cv::VideoCapture capture;
			capture.open(VideoPath(), cv::CAP_FFMPEG);
			cv::Mat frame;
			Image image(1280, 720);
			for (int i = 0; i < Frames; ++i)
			{
				capture.grab();
				capture.retrieve(frame);
				cv::Mat rgba(720, 1280, CV_8UC4, image.data(), image.stride());
				cv::cvtColor(frame, rgba, cv::COLOR_BGR2RGBA);
				sum += image[360][640].r;
			}
		}
		benchmark::DoNotOptimize(sum);
	}
}

BENCHMARK(OpenCVVideoCaptureRGBA)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(EngineVideoReader)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(OpenCVVideoCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
