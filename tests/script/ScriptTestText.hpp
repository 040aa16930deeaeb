#pragma once
// Text the binding tests build their snippets from and compare with: UTF-8 in a String, a path as a script string
// literal, the bytes of a file, and an image as its pixels' hex.
#include <fstream>
#include <iterator>
#include <string>
#include "zlv/Color.hpp"
#include "zlv/Image.hpp"
#include "zlv/String.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::test::ScriptTestText
{
	inline String Text(const std::string& utf8)
	{
		return TextCodec::FromUTF8(utf8);
	}

	// A path as a script string literal (the test folders hold no quotes or backslashes).
	inline std::string Literal(const String& path)
	{
		return "\"" + TextCodec::ToUTF8(path) + "\"";
	}

	inline std::string FileBytes(const String& path)
	{
		std::ifstream file{TextCodec::ToUTF8(path), std::ios::binary};
		return std::string{std::istreambuf_iterator<char>{file}, std::istreambuf_iterator<char>{}};
	}

	// The script function dump(const Image& in) that the image tests put before their snippets: the size, then each
	// row's pixels in hex, rows parted by "|".
	inline constexpr const char* DumpScript = R"(
String dump(const Image& in img)
{
	String s = Color(uint8(img.width()), uint8(img.height()), 0, 0).toHex() + ":";
	for (int32 y = 0; y < img.height(); ++y)
	{
		if (y > 0) s += "|";
		for (int32 x = 0; x < img.width(); ++x)
		{
			s += " " + img[uint32(x), uint32(y)].toHex();
		}
	}
	return s;
})";

	// The same text in C++: the size, then each row's pixels in hex, rows parted by "|", as the scripts' dump().
	inline String Dump(const Image& image)
	{
		String s = Color(uint8(image.width()), uint8(image.height()), 0, 0).toHex() + U":";
		for (int32 y = 0; y < image.height(); ++y)
		{
			if (y > 0)
			{
				s += U"|";
			}
			for (int32 x = 0; x < image.width(); ++x)
			{
				s += U" " + image[y][x].toHex();
			}
		}
		return s;
	}
}
