#pragma once
// Desktop notifications. Set up lazily on first use; every call on the main thread, while the desktop's reports
// arrive on its own thread through `onStateUpdate`.
#include "zlv/Common.hpp"
#include "zlv/ToastNotification.hpp"

namespace zlv
{
	class IZelvoToastNotification
	{
	public:
		virtual ~IZelvoToastNotification() = default;
		virtual void init() = 0;
		[[nodiscard]] virtual bool isAvailable() = 0;
		// The toast's id, -1 when it could not be shown.
		virtual int64 show(const ToastNotificationItem& item) = 0;
		[[nodiscard]] virtual ToastNotificationState getState(int64 toastID) = 0;
		[[nodiscard]] virtual Optional<size_t> getAction(int64 toastID) = 0;
		virtual void hide(int64 toastID) = 0;
		virtual void clear() = 0;
		virtual void onStateUpdate(uint64 sequence, ToastNotificationState state, const Optional<int32>& action) = 0;
	};
}
