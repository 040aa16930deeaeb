#pragma once
#include <memory>
#include <mutex>
#include "window/toast/IZelvoToastNotification.hpp"
#include <absl/container/flat_hash_map.h>

namespace zlv
{
	// Notifications through libnotify (the desktop's notification service on the session bus). Its calls and its
	// signals both run on the desktop thread; a toast's record lives under the mutex.
	class CToastNotification final : public IZelvoToastNotification
	{
	public:
		CToastNotification();
		~CToastNotification() override;
		void init() override;
		[[nodiscard]] bool isAvailable() override;
		int64 show(const ToastNotificationItem& item) override;
		[[nodiscard]] ToastNotificationState getState(int64 toastID) override;
		[[nodiscard]] Optional<size_t> getAction(int64 toastID) override;
		void hide(int64 toastID) override;
		void clear() override;
		void onStateUpdate(uint64 sequence, ToastNotificationState state, const Optional<int32>& action) override;

		// The service's close reasons (freedesktop numbering): 1 expired, 2 dismissed, 3 closed by us.
		[[nodiscard]] static ToastNotificationState StateOfCloseReason(int reason) noexcept;

	private:
		struct Record
		{
			int64 toastID = -1;
			ToastNotificationState state = ToastNotificationState::None;
			Optional<size_t> action;
		};

		bool makeAppID();
		bool ready();
		void closeAll();

		bool m_available = false;
		bool m_availabilityChecked = false;
		bool m_initialized = false;
		bool m_initializationAttempted = false;
		absl::flat_hash_map<int64, uint64> m_toastIDs;
		absl::flat_hash_map<uint64, Record> m_records;
		uint64 m_nextSequence = 0;
		std::mutex m_mutex;

		// Desktop thread only: the service's notification objects by sequence number (opaque here).
		absl::flat_hash_map<uint64, void*> m_notifications;
	};
}
