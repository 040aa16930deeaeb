#pragma once
// Presenting an Image to OpenCV and taking results back. Kept out of the public headers.
#include <cstring>
#include <exception>
#include <typeinfo>
#include <opencv2/core.hpp>

#include "zlv/Image.hpp"

namespace zlv::detail
{
	// OpenCV rejects an argument by throwing cv::Exception. Release builds load OpenCV on its first call
	// (cmake/ZelvoLazyLibraries.cmake), and the type information a `catch (const cv::Exception&)` names is data of
	// the library, which a first-use stub cannot stand in for. So handlers catch std::exception and tell OpenCV's
	// by the thrown object's dynamic type; anything else is rethrown as it came.
	[[nodiscard]] inline bool IsOpenCVException(const std::exception& error) noexcept
	{
		return (std::strcmp(typeid(error).name(), "N2cv9ExceptionE") == 0);
	}

	// A 4-channel matrix header over the image's own pixels (r, g, b, a); nothing is copied.
	[[nodiscard]] inline cv::Mat ImageView(Image& image)
	{
		return cv::Mat(image.height(), image.width(), CV_8UC4, image.data(), image.stride());
	}

	[[nodiscard]] inline cv::Mat ImageView(const Image& image)
	{
		return cv::Mat(image.height(), image.width(), CV_8UC4, const_cast<Color*>(image.data()), image.stride());
	}

	[[nodiscard]] cv::Mat ImageToGrayMat(const Image& image);
	[[nodiscard]] cv::Mat ImageToBGRMat(const Image& image);
	void GrayMatToImage(const cv::Mat& mat, Image& out, bool opaque);
	void BGRMatToImage(const cv::Mat& mat, Image& out, bool opaque);
	void RGBAMatToImage(const cv::Mat& mat, Image& out);
	[[nodiscard]] cv::Mat AlphaMaskMat2x(const Image& image, uint32 threshold);
	[[nodiscard]] cv::Mat RedMaskMat2x(const Image& image, uint32 threshold);
}
