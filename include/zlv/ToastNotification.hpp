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
