#pragma once
#include "graphics/renderer/IZelvoRenderer.hpp"

namespace zlv
{
	// The headless back end: frames exist only as a sequence of calls.
	class CRenderer_Null final : public IZelvoRenderer
	{
	public:
		~CRenderer_Null() override;
		[[nodiscard]] EngineOption::Renderer getRendererType() const noexcept override;
		void init() override;
		[[nodiscard]] StringView getName() const noexcept override;
		void clear() override;
		void flush() override;
		bool present() override;
		void setVSyncEnabled(bool enabled) override;
		[[nodiscard]] bool isVSyncEnabled() const noexcept override;

	private:
		bool m_vSync = true;
	};
}
