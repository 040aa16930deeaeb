#include <SDL.h>
#include <string>
#include <unistd.h>
#include "core/engine/EngineCore.hpp"
#include "core/engine/EngineHooks.hpp"
#include "zlv/TextCodec.hpp"

namespace zlv
{
	void NotifyEngineError(StringView text)
	{
		if (EngineHooks::detail::ForwardNotification(text))
		{
			return;
		}

		const std::string utf8 = TextCodec::ToUTF8(text);

		// A box needs a display, and the window component opens SDL video only when it has one; headless
		// processes (and tests) never block on a box nobody can click.
		if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
		{
			if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Engine notification", utf8.c_str(), nullptr) == 0)
			{
				return;
			}
		}

		const std::string line = utf8 + '\n';
		[[maybe_unused]] const auto written = ::write(STDERR_FILENO, line.data(), line.size());
	}
}
