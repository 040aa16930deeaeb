#include "platform/glib/DesktopThread.hpp"
#include <glib.h>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace zlv::Platform::GLib
{
	namespace
	{
		// Lives on its caller's stack until `finished` is set.
		struct Request
		{
			const std::function<void()>* task = nullptr;
			bool finished = false;
		};

		// The requests travel through a queue of our own, under our own lock: GLib only wakes the desktop thread.
		// The hand-off itself is then ordered by the lock (GLib's internal locks order nothing for the tools that
		// check the engine's threads), and the lock and the signal live as long as the process, so neither side
		// can find them gone.
		struct Hub
		{
			std::mutex mutex;
			std::condition_variable finished;
			std::deque<Request*> pending;
		};

		Hub& TheHub()
		{
			// Never destroyed: the desktop thread runs until the process ends, after static destruction has begun.
			static Hub* const hub = new Hub;
			return *hub;
		}

		gboolean RunPending(gpointer)
		{
			Hub& hub = TheHub();
			for (;;)
			{
				Request* request = nullptr;
				{
					std::lock_guard lock{hub.mutex};
					if (hub.pending.empty())
					{
						return G_SOURCE_REMOVE;
					}
					request = hub.pending.front();
					hub.pending.pop_front();
				}
				try
				{
					(*request->task)();
				}
				catch (...)
				{
					// Desktop tasks report failure through their results; nothing may unwind into GLib.
				}
				// The request is not touched again once the lock is released: its caller may return at once.
				std::lock_guard lock{hub.mutex};
				request->finished = true;
				hub.finished.notify_all();
			}
		}

		void StartOnce()
		{
			static std::once_flag once;
			std::call_once(once,
			               []
			               {
				               std::mutex startMutex;
				               std::condition_variable started;
				               bool running = false;
				               std::thread{[&]
				                           {
					                           GMainContext* context = g_main_context_default();
					                           g_main_context_acquire(context);
					                           GMainLoop* loop = g_main_loop_new(context, FALSE);
					                           {
						                           // The starter's record lives on its stack: signalled under
						                           // the lock, never touched after it.
						                           std::lock_guard lock{startMutex};
						                           running = true;
						                           started.notify_one();
					                           }
					                           g_main_loop_run(loop);
				                           }}
				                   .detach();
				               std::unique_lock lock{startMutex};
				               started.wait(lock, [&] { return running; });
			               });
		}
	}

	void RunOnDesktopThread(const std::function<void()>& task)
	{
		StartOnce();
		Hub& hub = TheHub();
		Request request;
		request.task = &task;
		{
			std::lock_guard lock{hub.mutex};
			hub.pending.push_back(&request);
		}
		// On the desktop thread itself (a task that hands over more work) this runs the queue at once.
		g_main_context_invoke(g_main_context_default(), RunPending, nullptr);
		std::unique_lock lock{hub.mutex};
		hub.finished.wait(lock, [&] { return request.finished; });
	}
}
