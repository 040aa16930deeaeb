#pragma once
// Desktop notifications ("toasts") and what became of each one.
#include "Array.hpp"
#include "Common.hpp"
#include "FilePath.hpp"
#include "String.hpp"

namespace zlv
{
	struct ToastNotificationItem
	{
		String title;
		String message;
		FilePath imagePath; // empty for none
		Array<String> actions; // button labels, in order
		bool playSound = true;
	};

	enum class ToastNotificationState : uint8
	{
		None = 0, // no such toast, or notifications unavailable
		Shown = 1,
		Activated = 2,
		DismissedByUser = 3,
		HiddenByApplication = 4,
		TimedOut = 5,
		Failed = 6,
	};
}

// Desktop notifications: each shown toast is known by its id, and what became of it follows the desktop's reports.
namespace zlv::ToastNotification
{
	// Whether the desktop shows notifications; asked once, then remembered.
	[[nodiscard]] bool IsAvailable();

	// The toast's id, -1 when it could not be shown.
	int64 Show(const ToastNotificationItem& item);

	// None for an id that Show never returned.
	[[nodiscard]] ToastNotificationState GetState(int64 toastID);

	// The index of the action button the user chose; none before that or when the body was clicked.
	[[nodiscard]] Optional<size_t> GetAction(int64 toastID);

	// Takes a toast that is still shown off the screen.
	void Hide(int64 toastID);

	// Takes every toast of the program that is still shown off the screen.
	void Clear();
}

