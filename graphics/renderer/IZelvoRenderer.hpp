#pragma once
// The graphics back end: frame start, end and presentation.
#include "zlv/EngineOptions.hpp"
#include "zlv/String.hpp"

namespace zlv
{
	class IZelvoRenderer
	{
	public:
		[[nodiscard]] static IZelvoRenderer* Create();

		virtual ~IZelvoRenderer() = default;
		[[nodiscard]] virtual EngineOption::Renderer getRendererType() const noexcept = 0;
		virtual void init() = 0;
		[[nodiscard]] virtual StringView getName() const noexcept = 0;
		virtual void clear() = 0;
		virtual void flush() = 0;
		virtual bool present() = 0;
		virtual void setVSyncEnabled(bool enabled) = 0;
		[[nodiscard]] virtual bool isVSyncEnabled() const noexcept = 0;
	};
}
