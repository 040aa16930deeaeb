/*
 * Hands path text to the operating system as the UTF-8 bytes TextCodec produces.
 */
#include "core/io/IoText.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv::detail
{
	std::string NativePath(const StringView path)
	{
		return TextCodec::ToUTF8(path);
	}
}
