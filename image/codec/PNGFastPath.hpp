// The quick road through a PNG file: the common 8-bit, non-interlaced layouts, inflated by libdeflate in
// one call and unfiltered straight into the image. Anything it does not take on (other depths, interlace,
// gamma, colour-keyed transparency, any damage) returns none, and the caller hands the same bytes to libpng,
// which decodes it or reports why not.
#pragma once
#include <cstddef>

#include "zlv/Image.hpp"
#include "zlv/Common.hpp"
#include "zlv/FilePath.hpp"
#include "zlv/IReader.hpp"

namespace zlv::detail
{
	[[nodiscard]] Optional<Image> DecodePNGFast(const uint8* data, size_t size);

	// False when a chunk before IEND declares more bytes than the file holds after its header (its data and
	// CRC); true for anything else, bad signatures included (those are libpng's to refuse).
	[[nodiscard]] bool ChunksFitFile(const uint8* data, size_t size) noexcept;

	// The decoder's front door: the quick road, else libpng over the same bytes.
	[[nodiscard]] Image DecodePNG(IReader& reader, FilePathView path);

	// The same decode entirely through libpng, as PNGDecoder::decode does for what the quick road leaves.
	[[nodiscard]] Image DecodePNGThroughLibpng(IReader& reader, FilePathView path);
}
