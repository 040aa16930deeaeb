#pragma once
#include "core/network/IZelvoNetwork.hpp"

namespace zlv
{
	// The HTTP library's process-wide set-up, done on the first request for it and undone with the engine.
	class CNetwork final : public IZelvoNetwork
	{
	public:
		CNetwork();
		~CNetwork() override;

		void init() override;

		[[nodiscard]] bool isInitialized() const noexcept { return m_initialized; }

	private:
		bool m_initialized = false;
	};
}
