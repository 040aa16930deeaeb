#pragma once
#include <atomic>
#include "core/system/IZelvoSystem.hpp"

namespace zlv
{
	class CSystem final : public IZelvoSystem
	{
	public:
		CSystem();
		~CSystem() override;

		// First start-up stage: main thread, start-up lock held. Throws Error.
		void init() override;

		// One frame step; false ends the program's loop for good.
		[[nodiscard]] bool update() override;

		void init2() override;

		// Window thread: a device arrived or left.
		void onDeviceChange() noexcept override;

	private:
		enum Phase : int32
		{
			Constructed = 0,
			Initialized = 1,
			WindowShown = 2,
		};

		int32 m_phase = Constructed;
		std::atomic<bool> m_deviceChanged{false};
		bool m_ended = false;
		bool m_regexInitialized = false;
	};
}
