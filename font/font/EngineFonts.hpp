#pragma once
// The engine's typefaces: which file and face each one resolves to, and the compressed engine fonts made
// available as files in the engine cache folder.
#include "zlv/FilePath.hpp"
#include "zlv/Typeface.hpp"

namespace zlv
{
	struct TypefaceFile
	{
		// A full file path, or the resource form of the path.
		FilePath path;

		size_t faceIndex = 0;

		bool isResource = false;
	};

	struct EngineFontFile
	{
		StringView name;
		bool required;
		bool compressed;
	};

	// The engine cache folder's "font/" folder.
	[[nodiscard]] FilePath EngineFontCacheFolder();

	// The first candidate that exists, else the last one.
	[[nodiscard]] TypefaceFile GetTypefaceFile(Typeface typeface);

	[[nodiscard]] bool TypefaceFileExists(Typeface typeface);

	// True when every required font is available and no decompression failed.
	[[nodiscard]] bool ExtractEngineFonts();
}
