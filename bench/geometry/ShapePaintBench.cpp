// Rect::paint and Circle::paint into a 1024 x 1024 image, beside cv::rectangle and cv::circle filling the same
// shapes into the same pixels. The colour is translucent so both sides blend rather than copy.
#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include "zlv/Circle.hpp"
#include "zlv/Image.hpp"
#include "zlv/Rect.hpp"

namespace
{
	using namespace zlv;

	constexpr int32 Side = 1024;
	constexpr Color Paint{200, 120, 40, 128};

	[[nodiscard]] cv::Mat View(Image& image)
	{
		return cv::Mat(image.height(), image.width(), CV_8UC4, image.data(), image.stride());
	}

	void BM_RectPaint(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		const Rect rect{12, 12, 1000, 1000};
		for (auto _ : state)
		{
			rect.paint(image, Paint);
			benchmark::DoNotOptimize(image.data());
		}
		state.SetItemsProcessed(state.iterations() * 1000 * 1000);
	}
	BENCHMARK(BM_RectPaint);

	void BM_RectOpenCV(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		cv::Mat mat = View(image);
		// A filled rectangle blended by alpha: the library's drawing has no alpha, so this is its
		// fill plus addWeighted over the same region, the nearest equivalent work.
		cv::Mat roi = mat(cv::Rect(12, 12, 1000, 1000));
		cv::Mat layer(roi.size(), roi.type());
		for (auto _ : state)
		{
			roi.copyTo(layer);
			cv::rectangle(layer, cv::Rect(0, 0, 1000, 1000), cv::Scalar(200, 120, 40, 255), cv::FILLED);
			cv::addWeighted(layer, 128 / 255.0, roi, 1 - 128 / 255.0, 0, roi);
			benchmark::DoNotOptimize(image.data());
		}
		state.SetItemsProcessed(state.iterations() * 1000 * 1000);
	}
	BENCHMARK(BM_RectOpenCV);

	void BM_RectOpenCVOpaque(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		cv::Mat mat = View(image);
		for (auto _ : state)
		{
			cv::rectangle(mat, cv::Rect(12, 12, 1000, 1000), cv::Scalar(200, 120, 40, 255), cv::FILLED);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_RectOpenCVOpaque);

	void BM_RectOverwrite(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		const Rect rect{12, 12, 1000, 1000};
		for (auto _ : state)
		{
			rect.overwrite(image, Color{200, 120, 40, 255});
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_RectOverwrite);

	void BM_CirclePaint(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		const Circle circle{512, 512, 500};
		const bool antialiased = state.range(0) != 0;
		for (auto _ : state)
		{
			circle.paint(image, Paint, antialiased);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_CirclePaint)->Arg(0)->Arg(1);

	void BM_CircleOpenCV(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		cv::Mat mat = View(image);
		const int lineType = state.range(0) ? cv::LINE_AA : cv::LINE_8;
		for (auto _ : state)
		{
			cv::circle(mat, cv::Point(512, 512), 500, cv::Scalar(200, 120, 40, 255), cv::FILLED, lineType);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_CircleOpenCV)->Arg(0)->Arg(1);
}

BENCHMARK_MAIN();
