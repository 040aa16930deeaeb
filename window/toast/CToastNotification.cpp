/*
 * Shows desktop toasts through libnotify and remembers the last state reported for them. show does
 * its GLib work on the desktop thread and files the toast under two keys: the service's id, which
 * callers use, and a private sequence number, which travels as the signal handlers' user data. A
 * click or a close comes back through OnAction or OnClosed and Report into onStateUpdate, and
 * getState and getAction read the result. m_mutex guards the id and record maps. Until a first
 * show has run makeAppID, the queries answer None or none.
 */
#include "window/toast/CToastNotification.hpp"
#include <libnotify/notify.h>
#include <string>
#include "core/engine/EngineCore.hpp"
#include "platform/glib/DesktopThread.hpp"
#include "zlv/EngineLog.hpp"
#include "zlv/FileSystem.hpp"
#include "zlv/TextCodec.hpp"
#include "core/engine/EngineComponents.hpp"

namespace zlv
{
	namespace
	{
		// What a notification's signal handlers need: the component is looked up again for every report, so that
		// a report arriving after the engine has gone does nothing.
		void Report(const uint64 sequence, const ToastNotificationState state, const Optional<int32>& action)
		{
			if (EngineCore* core = detail::GetEngineCore(); core && core->pToastNotification)
			{
				core->pToastNotification->onStateUpdate(sequence, state, action);
			}
		}

		// The user data is the sequence number itself stored in the pointer, not an address, so
		// there is nothing to free.
		void OnAction(NotifyNotification*, char* action, gpointer data)
		{
			const uint64 sequence = static_cast<uint64>(reinterpret_cast<uintptr_t>(data));
			const std::string name = action ? action : "";
			if (name == "default")
			{
				Report(sequence, ToastNotificationState::Activated, none);
				return;
			}
			// show names each button by its index, so the key "1" becomes action 1. std::stoi
			// throws on text that is no number or is out of range, and no exception may pass
			// through GLib's C code, so such a key counts as an activation without an action.
			try
			{
				Report(sequence, ToastNotificationState::Activated, static_cast<int32>(std::stoi(name)));
			}
			catch (...)
			{
				Report(sequence, ToastNotificationState::Activated, none);
			}
		}

		void OnClosed(NotifyNotification* notification, gpointer data)
		{
			const uint64 sequence = static_cast<uint64>(reinterpret_cast<uintptr_t>(data));
			Report(sequence, CToastNotification::StateOfCloseReason(notify_notification_get_closed_reason(notification)),
			       none);
		}
	}

	ToastNotificationState CToastNotification::StateOfCloseReason(const int reason) noexcept
	{
		// Reason 1 and numbers outside the table, such as 4, both end as TimedOut.
		switch (reason)
		{
			case 2:
				return ToastNotificationState::DismissedByUser;
			case 3:
				return ToastNotificationState::HiddenByApplication;
			default:
				return ToastNotificationState::TimedOut;
		}
	}

	CToastNotification::CToastNotification() = default;

	CToastNotification::~CToastNotification()
	{
		// The flags are read directly instead of through ready, which could start the first query
		// of the service during destruction.
		if (m_availabilityChecked && m_available && m_initializationAttempted && m_initialized)
		{
			closeAll();
		}
		if (not m_notifications.empty())
		{
			// After this task no handler of ours can run: handlers run on the same thread.
			Platform::GLib::RunOnDesktopThread(
			    [&]
			    {
				    for (auto& [sequence, object] : m_notifications)
				    {
					    // The handlers go before the reference, so an object still held elsewhere
					    // cannot report to this component's number any more.
					    g_signal_handlers_disconnect_by_data(object, reinterpret_cast<gpointer>(sequence));
					    g_object_unref(object);
				    }
				    m_notifications.clear();
			    });
		}
	}

	void CToastNotification::init() {}

	// The first call asks the service and keeps the answer, a negative one included; later calls
	// return it without going to the desktop thread.
	bool CToastNotification::isAvailable()
	{
		if (m_availabilityChecked)
		{
			return m_available;
		}
		bool available = false;
		Platform::GLib::RunOnDesktopThread(
		    [&]
		    {
			    if (notify_is_initted() || notify_init(TextCodec::ToUTF8(FileSystem::BaseName(FileSystem::ModulePath())).c_str()))
			    {
				    // A running notification service answers this; without one there is nobody to show toasts.
				    char *name = nullptr, *vendor = nullptr, *version = nullptr, *specVersion = nullptr;
				    available = notify_get_server_info(&name, &vendor, &version, &specVersion) != FALSE;
				    // The four strings belong to the caller. After a failed query they are still
				    // null, which g_free accepts.
				    g_free(name);
				    g_free(vendor);
				    g_free(version);
				    g_free(specVersion);
			    }
		    });
		ZLV_LOG_INFO(available ? U"ℹ️ ToastNotification is available" : U"ℹ️ ToastNotification is not available");
		m_available = available;
		m_availabilityChecked = true;
		return available;
	}

	// Runs its desktop task once and keeps the outcome. It relies on isAvailable having called
	// notify_init before, as it only sets the application name and checks that libnotify is
	// initialised.
	bool CToastNotification::makeAppID()
	{
		if (m_initializationAttempted)
		{
			return m_initialized;
		}
		bool initialized = false;
		Platform::GLib::RunOnDesktopThread(
		    [&]
		    {
			    notify_set_app_name(TextCodec::ToUTF8(FileSystem::BaseName(FileSystem::ModulePath())).c_str());
			    initialized = notify_is_initted() != FALSE;
		    });
		m_initialized = initialized;
		m_initializationAttempted = true;
		return initialized;
	}

	// Never runs makeAppID itself, so it stays false until show has done so, but it may trigger
	// the first availability query.
	bool CToastNotification::ready()
	{
		return isAvailable() && m_initializationAttempted && m_initialized;
	}

	int64 CToastNotification::show(const ToastNotificationItem& item)
	{
		if ((not isAvailable()) || (not makeAppID()))
		{
			return -1;
		}
		std::string image;
		// An image that does not exist is left out and the toast appears without it. The path is
		// made absolute because the service is another process with its own working directory.
		if ((not item.imagePath.empty()) && FileSystem::Exists(item.imagePath))
		{
			image = TextCodec::ToUTF8(FileSystem::FullPath(item.imagePath));
		}
		const std::string title = TextCodec::ToUTF8(item.title);
		const std::string message = TextCodec::ToUTF8(item.message);
		std::vector<std::string> actions;
		for (const String& label : item.actions)
		{
			actions.push_back(TextCodec::ToUTF8(label));
		}

		uint64 sequence = 0;
		{
			std::lock_guard lock{m_mutex};
			// The counter moves on only after success, so a failed show leaves the number for the
			// next toast to use.
			sequence = m_nextSequence;
		}
		int64 toastID = -1;
		Platform::GLib::RunOnDesktopThread(
		    [&]
		    {
			    NotifyNotification* n = notify_notification_new(title.c_str(), message.c_str(), nullptr);
			    if (not n)
			    {
				    return;
			    }
			    const gpointer data = reinterpret_cast<gpointer>(static_cast<uintptr_t>(sequence));
			    if (not image.empty())
			    {
				    // The new variant is floating and the hint takes it over, so it is not
				    // released here.
				    notify_notification_set_hint(n, "image-path", g_variant_new_string(image.c_str()));
			    }
			    if (not item.playSound)
			    {
				    notify_notification_set_hint(n, "suppress-sound", g_variant_new_boolean(TRUE));
			    }
			    // Clicking the body invokes the default action, which is how the service reports an activation
			    // without a button.
			    notify_notification_add_action(n, "default", "", OnAction, data, nullptr);
			    // With the labels "Yes" and "No" the keys are "0" and "1"; choosing "No" sends "1"
			    // to OnAction, and getAction then returns 1.
			    for (size_t i = 0; i < actions.size(); ++i)
			    {
				    notify_notification_add_action(n, std::to_string(i).c_str(), actions[i].c_str(), OnAction, data,
				                                   nullptr);
			    }
			    g_signal_connect(n, "closed", G_CALLBACK(OnClosed), data);
			    if (not notify_notification_show(n, nullptr))
			    {
				    // This object never enters m_notifications, so its handlers and its reference
				    // must be given up here; the destructor would not find it.
				    g_signal_handlers_disconnect_by_data(n, data);
				    g_object_unref(n);
				    return;
			    }
			    gint id = 0;
			    g_object_get(n, "id", &id, nullptr);
			    // The service assigns the id while showing the toast, so it can be read only now.
			    // toastID is still -1 on the paths that returned earlier.
			    toastID = id;
			    m_notifications[sequence] = n;
		    });
		if (toastID < 0)
		{
			return -1;
		}
		// The mutex is not held across the desktop task: a handler on that thread may be waiting
		// for it in onStateUpdate, and the two threads would then block each other.
		std::lock_guard lock{m_mutex};
		m_toastIDs.try_emplace(toastID, sequence);
		m_records.try_emplace(sequence, Record{toastID, ToastNotificationState::Shown, none});
		++m_nextSequence;
		return toastID;
	}

	ToastNotificationState CToastNotification::getState(const int64 toastID)
	{
		if (not ready())
		{
			return ToastNotificationState::None;
		}
		std::lock_guard lock{m_mutex};
		const auto id = m_toastIDs.find(toastID);
		if (id == m_toastIDs.end())
		{
			return ToastNotificationState::None;
		}
		// The id leads to the sequence number and that to the record; a miss at either step gives
		// None.
		const auto record = m_records.find(id->second);
		return (record != m_records.end()) ? record->second.state : ToastNotificationState::None;
	}

	Optional<size_t> CToastNotification::getAction(const int64 toastID)
	{
		if (not ready())
		{
			return none;
		}
		std::lock_guard lock{m_mutex};
		const auto id = m_toastIDs.find(toastID);
		if (id == m_toastIDs.end())
		{
			return none;
		}
		const auto record = m_records.find(id->second);
		return (record != m_records.end()) ? record->second.action : none;
	}

	void CToastNotification::hide(const int64 toastID)
	{
		if (not ready())
		{
			return;
		}
		uint64 sequence = 0;
		{
			std::lock_guard lock{m_mutex};
			const auto id = m_toastIDs.find(toastID);
			if (id == m_toastIDs.end())
			{
				return;
			}
			const auto record = m_records.find(id->second);
			// Only a toast still marked Shown is closed, so one already clicked, dismissed or
			// expired keeps its state.
			if ((record == m_records.end()) || (record->second.state != ToastNotificationState::Shown))
			{
				return;
			}
			sequence = id->second;
		}
		// The service's closed signal then reports the hiding.
		Platform::GLib::RunOnDesktopThread(
		    [&]
		    {
			    if (const auto it = m_notifications.find(sequence); it != m_notifications.end())
			    {
				    notify_notification_close(static_cast<NotifyNotification*>(it->second), nullptr);
			    }
		    });
	}

	void CToastNotification::clear()
	{
		// Unlike ready, this test does not query the service, so clearing before any use costs
		// nothing.
		if (m_availabilityChecked && m_available && m_initializationAttempted && m_initialized)
		{
			closeAll();
		}
	}

	// Collects the numbers under the mutex and closes the toasts after releasing it, because the
	// closed signal ends in onStateUpdate, which takes the same mutex.
	void CToastNotification::closeAll()
	{
		Array<uint64> shown;
		{
			std::lock_guard lock{m_mutex};
			for (const auto& [sequence, record] : m_records)
			{
				if (record.state == ToastNotificationState::Shown)
				{
					shown.push_back(sequence);
				}
			}
		}
		Platform::GLib::RunOnDesktopThread(
		    [&]
		    {
			    for (const uint64 sequence : shown)
			    {
				    if (const auto it = m_notifications.find(sequence); it != m_notifications.end())
				    {
					    notify_notification_close(static_cast<NotifyNotification*>(it->second), nullptr);
				    }
			    }
		    });
	}

	void CToastNotification::onStateUpdate(const uint64 sequence, const ToastNotificationState state,
	                                       const Optional<int32>& action)
	{
		std::lock_guard lock{m_mutex};
		const auto it = m_records.find(sequence);
		if (it == m_records.end())
		{
			return;
		}
		Record& record = it->second;
		// The service closes a notification right after one of its actions was chosen; that close is the end of
		// the activation, not a dismissal, and must not hide what the user chose.
		if ((record.state == ToastNotificationState::Activated) && (state != ToastNotificationState::Activated) &&
		    (state != ToastNotificationState::Failed))
		{
			return;
		}
		record.state = state;
		// An activation by the default action carries no index and leaves the stored action as it
		// was. After button 1, a close with reason 2 has already returned above, so both Activated
		// and action 1 remain.
		if ((state == ToastNotificationState::Activated) && action)
		{
			record.action = static_cast<size_t>(*action);
		}
	}
}

ZELVO_COMPONENT_CLASS(ToastNotification, CToastNotification)
