/*
 * Converts the tests' UTF-8 paths to String and builds raw byte strings from integers.
 */
#pragma once
// Shared fixtures of the byte-stream and text tests.
#include <string>
#include <TestSupport.hpp>
#include <zlv/String.hpp>
#include <zlv/TextCodec.hpp>

namespace zlv::test
{
	inline String U(const std::string& utf8)
	{
		return TextCodec::FromUTF8(utf8);
	}

	inline String PathIn(const TempDir& dir, const std::string& name)
	{
		return U(dir.file(name));
	}

	// Taking int lets callers list values such as 0xFF without a cast.
	inline std::string Bytes(std::initializer_list<int> values)
	{
		std::string s;
		for (const int v : values)
		{
			s.push_back(static_cast<char>(v));
		}
		return s;
	}
}
