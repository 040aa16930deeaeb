#include "platform/glib/DesktopThread.hpp"
#include <glib.h>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace zlv::Platform::GLib
{
	namespace
	{
		struct Request
		{
			const std::function<void()>* task = nullptr;
			std::mutex mutex;
			std::condition_variable done;
			bool finished = false;
		};

		gboolean RunRequest(gpointer data)
		{
			auto* request = static_cast<Request*>(data);
			try
			{
				(*request->task)();
			}
			catch (...)
			{
				// Desktop tasks report failure through their results; nothing may unwind into GLib.
			}
			{
				std::lock_guard lock{request->mutex};
				request->finished = true;
			}
			request->done.notify_one();
			return G_SOURCE_REMOVE;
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
						                           std::lock_guard lock{startMutex};
						                           running = true;
					                           }
					                           started.notify_one();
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
		Request request;
		request.task = &task;
		g_main_context_invoke(g_main_context_default(), RunRequest, &request);
		std::unique_lock lock{request.mutex};
		request.done.wait(lock, [&] { return request.finished; });
	}
}
