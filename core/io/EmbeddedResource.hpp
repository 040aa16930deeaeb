#pragma once
// The table of files embedded into the running executable by zelvo_embed_resources().
#include "zlv/Common.hpp"
#include "zlv/String.hpp"

namespace zlv::detail
{
	struct EmbeddedFile
	{
		const uint8* data = nullptr;
		int64 size = 0;
	};

	// Looks up a resource by its name (the text after the "//" of a resource path), ignoring
	// ASCII letter case. The bytes stay valid for the lifetime of the process.
	[[nodiscard]] const EmbeddedFile* FindEmbeddedFile(StringView name) noexcept;
}
