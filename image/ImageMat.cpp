/*
 * Copies pixels between Image and cv::Mat, reordering channels by hand where the two differ. The
 * functions that write an Image share one loop, which sizes the image first and then hands each
 * matrix pixel to a small lambda. The mask functions share another loop, which paints a yes/no
 * test at twice the resolution for contour tracing. Matrices must hold 8-bit channels, since
 * access goes through uint8 pointers.
 */
#include "image/ImageMat.hpp"

namespace zlv::detail
{
	namespace
	{
		// Visits every matrix pixel in row-major order together with the matching image pixel.
		template <class Fn>
		void ForEachMatPixel(const cv::Mat& mat, Image& out, const int channels, Fn&& fn)
		{
			out.resize(size_t(uint32(mat.cols)), size_t(uint32(mat.rows)));
			// Checked after the resize, so the loops below run only when the image really has the
			// matrix's size.
			if (out.isEmpty() || out.width() != mat.cols || out.height() != mat.rows)
			{
				return;
			}

			Color* dst = out.data();
			// Without padding between rows one source pointer can run through the whole matrix;
			// otherwise it has to be fetched again for each row.
			if (mat.isContinuous())
			{
				const uint8* src = mat.ptr<uint8>(0);
				const size_t n = size_t(mat.rows) * size_t(mat.cols);
				for (size_t i = 0; i < n; ++i, src += channels)
				{
					fn(src, dst[i]);
				}
				return;
			}

			for (int32 y = 0; y < mat.rows; ++y)
			{
				const uint8* src = mat.ptr<uint8>(y);
				for (int32 x = 0; x < mat.cols; ++x, src += channels)
				{
					fn(src, *dst++);
				}
			}
		}

		template <class Fn>
		cv::Mat MaskMat2x(const Image& image, Fn&& fn)
		{
			cv::Mat mask(image.height() * 2, image.width() * 2, CV_8UC1);
			for (int32 y = 0; y < image.height(); ++y)
			{
				const Color* src = image[y];
				uint8* row0 = mask.ptr<uint8>(2 * y);
				uint8* row1 = mask.ptr<uint8>(2 * y + 1);
				for (int32 x = 0; x < image.width(); ++x)
				{
					// Each pixel becomes a 2 by 2 block: image pixel (1, 0) fills columns 2 and 3
					// of rows 0 and 1. A lone pixel therefore still traces to four corners instead
					// of one point.
					const uint8 v = fn(src[x]) ? 255 : 0;
					row0[2 * x] = row0[2 * x + 1] = row1[2 * x] = row1[2 * x + 1] = v;
				}
			}
			return mask;
		}
	}

	cv::Mat ImageToGrayMat(const Image& image)
	{
		if (image.isEmpty())
		{
			return cv::Mat();
		}
		cv::Mat mat(image.height(), image.width(), CV_8UC1);
		for (int32 y = 0; y < image.height(); ++y)
		{
			const Color* src = image[y];
			uint8* dst = mat.ptr<uint8>(y);
			for (int32 x = 0; x < image.width(); ++x)
			{
				// The weights sum to 1 and the cast truncates: r 100, g 50, b 200 gives 82.05,
				// stored as 82.
				dst[x] = static_cast<uint8>(0.587 * src[x].g + 0.299 * src[x].r + 0.114 * src[x].b);
			}
		}
		return mat;
	}

	cv::Mat ImageToBGRMat(const Image& image)
	{
		if (image.isEmpty())
		{
			return cv::Mat(0, 0, CV_8UC3);
		}
		cv::Mat mat(image.height(), image.width(), CV_8UC3);
		for (int32 y = 0; y < image.height(); ++y)
		{
			const Color* src = image[y];
			uint8* dst = mat.ptr<uint8>(y);
			for (int32 x = 0; x < image.width(); ++x, dst += 3)
			{
				dst[0] = src[x].b;
				dst[1] = src[x].g;
				dst[2] = src[x].r;
			}
		}
		return mat;
	}

	void GrayMatToImage(const cv::Mat& mat, Image& out, const bool opaque)
	{
		ForEachMatPixel(mat, out, 1,
		                [opaque](const uint8* s, Color& d)
		                {
			                d.r = d.g = d.b = s[0];
			                // Without opaque, alpha keeps whatever the resized image holds.
			                if (opaque)
			                {
				                d.a = 255;
			                }
		                });
	}

	void BGRMatToImage(const cv::Mat& mat, Image& out, const bool opaque)
	{
		ForEachMatPixel(mat, out, 3,
		                [opaque](const uint8* s, Color& d)
		                {
			                d.r = s[2];
			                d.g = s[1];
			                d.b = s[0];
			                if (opaque)
			                {
				                d.a = 255;
			                }
		                });
	}

	void RGBAMatToImage(const cv::Mat& mat, Image& out)
	{
		ForEachMatPixel(mat, out, 4, [](const uint8* s, Color& d) { d = Color(s[0], s[1], s[2], s[3]); });
	}

	cv::Mat AlphaMaskMat2x(const Image& image, const uint32 threshold)
	{
		// Strictly greater, so threshold 0 keeps every alpha but zero and 255 keeps nothing.
		return MaskMat2x(image, [threshold](const Color& c) { return c.a > threshold; });
	}

	cv::Mat RedMaskMat2x(const Image& image, const uint32 threshold)
	{
		return MaskMat2x(image, [threshold](const Color& c) { return c.r > threshold; });
	}
}
