// Rect::paint and Circle::paint into a 1024 x 1024 image, beside cv::rectangle and cv::circle filling the same
// shapes into the same pixels. The colour is translucent so both sides blend rather than copy; the library
// draws opaque only, so its translucent forms add a blend by addWeighted.
#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <vector>
#include "zlv/Circle.hpp"
#include "zlv/Image.hpp"
#include "zlv/MathConstants.hpp"
#include "zlv/Polygon.hpp"
#include "zlv/Rect.hpp"
#include "zlv/TextCodec.hpp"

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

	// The translucent circle in the library: as for the rectangle, its fill drawn on a copy of the circle's
	// bounding square, blended back by addWeighted. Pixels outside the circle blend with themselves.
	void BM_CircleOpenCVBlend(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		cv::Mat mat = View(image);
		const int lineType = state.range(0) ? cv::LINE_AA : cv::LINE_8;
		cv::Mat roi = mat(cv::Rect(12, 12, 1001, 1001));
		cv::Mat layer(roi.size(), roi.type());
		for (auto _ : state)
		{
			roi.copyTo(layer);
			cv::circle(layer, cv::Point(500, 500), 500, cv::Scalar(200, 120, 40, 255), cv::FILLED, lineType);
			cv::addWeighted(layer, 128 / 255.0, roi, 1 - 128 / 255.0, 0, roi);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_CircleOpenCVBlend)->Arg(0)->Arg(1);

	// The other honest form: the disc as a one-byte mask, the whole square blended once, and the blend copied
	// back through the mask, so only the circle's pixels change.
	void BM_CircleOpenCVMasked(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		cv::Mat mat = View(image);
		cv::Mat roi = mat(cv::Rect(12, 12, 1001, 1001));
		cv::Mat mask(roi.size(), CV_8UC1), blended(roi.size(), roi.type());
		const cv::Mat colour(roi.size(), roi.type(), cv::Scalar(200, 120, 40, 255));
		for (auto _ : state)
		{
			mask.setTo(0);
			cv::circle(mask, cv::Point(500, 500), 500, cv::Scalar(255), cv::FILLED, cv::LINE_8);
			cv::addWeighted(colour, 128 / 255.0, roi, 1 - 128 / 255.0, 0, blended);
			blended.copyTo(roi, mask);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_CircleOpenCVMasked);

	// The opaque circle both sides can draw: the engine's overwrite against the same library call.
	void BM_CircleOverwrite(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		const Circle circle{512, 512, 500};
		const bool antialiased = state.range(0) != 0;
		for (auto _ : state)
		{
			circle.overwrite(image, Color{200, 120, 40, 255}, antialiased);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_CircleOverwrite)->Arg(0)->Arg(1);

	// A 1,000-point star-shaped ring with a hole, filling most of the image.
	[[nodiscard]] const Polygon& Flower()
	{
		static const Polygon polygon = [] {
			const auto ring = [](const double r, const double wobble, const bool reversed) {
				Array<Vec2> points;
				for (int32 i = 0; i < 1000; ++i)
				{
					const double a = Math::TwoPi * i / 1000;
					const double radius = r * (1 + wobble * std::sin(a * 13));
					points.emplace_back(512 + radius * std::sin(a), 512 - radius * std::cos(a));
				}
				if (reversed)
				{
					std::reverse(points.begin(), points.end());
				}
				return points;
			};
			return Polygon{ring(450, 0.1, false), {ring(150, 0.05, true)}};
		}();
		return polygon;
	}

	[[nodiscard]] std::vector<std::vector<cv::Point>> FlowerContours()
	{
		std::vector<std::vector<cv::Point>> contours;
		contours.emplace_back();
		for (const Vec2& p : Flower().outer())
		{
			contours.back().emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
		}
		for (const auto& hole : Flower().inners())
		{
			contours.emplace_back();
			for (const Vec2& p : hole)
			{
				contours.back().emplace_back(static_cast<int>(p.x), static_cast<int>(p.y));
			}
		}
		return contours;
	}

	void BM_PolygonOverwrite(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		const bool antialiased = state.range(0) != 0;
		for (auto _ : state)
		{
			Flower().overwrite(image, Color{200, 120, 40, 255}, antialiased);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_PolygonOverwrite)->Arg(0)->Arg(1);

	// The rasterised paint blends by alpha, which the library's fill cannot; beside the plain fill anyway.
	void BM_PolygonPaint(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		for (auto _ : state)
		{
			Flower().paint(image, Paint);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_PolygonPaint);

	void BM_PolygonOpenCV(benchmark::State& state)
	{
		Image image{Side, Side, Color{10, 20, 30, 255}};
		cv::Mat mat = View(image);
		const auto contours = FlowerContours();
		const int lineType = state.range(0) ? cv::LINE_AA : cv::LINE_8;
		for (auto _ : state)
		{
			cv::fillPoly(mat, contours, cv::Scalar(200, 120, 40, 255), lineType);
			benchmark::DoNotOptimize(image.data());
		}
	}
	BENCHMARK(BM_PolygonOpenCV)->Arg(0)->Arg(1);

	[[nodiscard]] uint64 PixelHash(const Image& image)
	{
		return HashFNV1a64(image.data(), image.size_bytes());
	}

	// The self-check: hashes of what one call of each engine workload leaves in the image, printed before the
	// timings, so that a change to a drawing loop can show it writes the very same pixels.
	void PrintOutputHashes()
	{
		const auto run = [](const char* name, auto&& draw) {
			Image image{Side, Side, Color{10, 20, 30, 255}};
			draw(image);
			std::printf("output hash %-22s %016" PRIx64 "\n", name, PixelHash(image));
		};
		run("rect paint", [](Image& image) { Rect{12, 12, 1000, 1000}.paint(image, Paint); });
		run("circle paint", [](Image& image) { Circle{512, 512, 500}.paint(image, Paint, false); });
		run("circle paint aa", [](Image& image) { Circle{512, 512, 500}.paint(image, Paint, true); });
		run("polygon paint", [](Image& image) { Flower().paint(image, Paint); });
		run("polygon paint opaque", [](Image& image) { Flower().paint(image, Color{200, 120, 40, 255}); });
		run("polygon paint twice", [](Image& image) { Flower().paint(image, Paint).paint(image, Vec2{0.5, -7.25}, Paint); });
		run("polygon overwrite", [](Image& image) { Flower().overwrite(image, Color{200, 120, 40, 255}, false); });
		run("polygon overwrite aa", [](Image& image) { Flower().overwrite(image, Color{200, 120, 40, 255}, true); });
		std::fflush(stdout);
	}
}

int main(int argc, char** argv)
{
	PrintOutputHashes();
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	benchmark::RunSpecifiedBenchmarks();
	benchmark::Shutdown();
	return 0;
}
