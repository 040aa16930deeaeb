#pragma once
// The files embedded into the running executable: the program's own (zelvo_embed_resources()), then the engine's
// resources and fonts, which come with the engine library.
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
