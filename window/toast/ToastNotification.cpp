/*
 * Forwards each public toast function to the engine's toast component and adds no check, lock or
 * state of its own, so ids, failure values and thread rules are exactly those of the component
 * behind it.
 */
#include "zlv/ToastNotification.hpp"

#include "core/engine/EngineCore.hpp"
#include "window/toast/IZelvoToastNotification.hpp"

namespace zlv::ToastNotification
{
	bool IsAvailable()
	{
		return ZELVO_ENGINE(ToastNotification)->isAvailable();
	}

	int64 Show(const ToastNotificationItem& item)
	{
		return ZELVO_ENGINE(ToastNotification)->show(item);
	}

	ToastNotificationState GetState(const int64 toastID)
	{
		return ZELVO_ENGINE(ToastNotification)->getState(toastID);
	}

	Optional<size_t> GetAction(const int64 toastID)
	{
		return ZELVO_ENGINE(ToastNotification)->getAction(toastID);
	}

	void Hide(const int64 toastID)
	{
		ZELVO_ENGINE(ToastNotification)->hide(toastID);
	}

	void Clear()
	{
		ZELVO_ENGINE(ToastNotification)->clear();
	}
}
